/*
 * Builds the testers' tools of the main menu on a canvas of their own: a tutorial button, a custom
 * level editor and a controller for debug chapters, plus a read-out that can be attached to a path
 * node. The editor's buttons call straight into its controller, and its request to play a level is
 * passed on as a main menu event. The canvas and the editor are each kept inactive while they are
 * assembled. Creation order matters, since later siblings cover earlier ones.
 */
#include "app/main_menu_debug_tools.h"

#include <string>

#include "app/scene_object_builder.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/levels/custom_level/custom_level_ctrl.h"
#include "meta/levels/custom_level/generate_debug_chapters_ctrl.h"
#include "meta/levels/custom_level/main_menu_path_level_node_debug_ctrl.h"
#include "meta/levels/custom_level/test_tutorial_ctrl.h"
#include "meta/main_menu/main_menu_events.h"
#include "meta/main_menu/main_menu_path_level_node_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color kInk{0.17f, 0.19f, 0.3f, 1.0f};
constexpr engine::Color kFieldColor{0.93f, 0.94f, 0.98f, 1.0f};
constexpr engine::Color kErrorInk{0.75f, 0.12f, 0.12f, 1.0f};
// The packaged level the editor offers to start from.
constexpr const char* kSampleLevel = "Debug/SampleLevel";

// Both anchors are the same point, so the offsets alone give the size: {-360, -350} to {-30, -250}
// makes a button of 330 by 100 near the parent's top right corner.
engine::Button* AddToolButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                              engine::Vector2 anchor, engine::Vector2 offsetMin, engine::Vector2 offsetMax,
                              const char* art = "button_blue") {
    engine::SceneObject* object = ui::Rect(name, &parent, anchor, anchor, offsetMin, offsetMax);
    return ui::AddButton(*object, label, 40.0f, UiArt::Get(art));
}

// A multi-line field whose text scrolls inside it: the text hangs from the
// field's top, and the field clips what the scroll moves out of it.
engine::InputField* AddLevelInput(engine::SceneObject& frame) {
    // In the 980 by 1360 frame this leaves 900 by 910 for the field: the title strip is above it,
    // and the feedback, which ends at 290, and the buttons are below its lower edge at 300.
    engine::SceneObject* object =
        ui::Rect("LevelInputField", &frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 300.0f}, {-40.0f, -150.0f});
    engine::Image* background = ui::AddImage(*object, kFieldColor, UiArt::Get("panel"));
    background->raycastTarget = true;
    object->AddComponent<engine::RectMask2D>();
    auto* field = object->AddComponent<engine::InputField>();
    field->targetGraphic = background;
    field->lineType = engine::InputField::LineType::MultiLineNewline;
    engine::SceneObject* textObject =
        ui::Rect("LevelInputText", object, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -100.0f}, {-20.0f, 0.0f});
    // With the pivot on the top edge, a change of height extends the text downwards and its first
    // line stays put. The 100 units of height are just a starting size.
    textObject->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
    engine::Text* shown = ui::AddText(*textObject, "", 28.0f, engine::TextAnchor::UpperLeft);
    shown->color = kInk;
    shown->richText = false;  // a level's JSON may hold anything that looks like a tag
    shown->wordWrap = true;
    field->textComponent = shown;
    engine::SceneObject* hintObject = ui::Fill("LevelInputPlaceholder", object, 20.0f);
    engine::Text* hint = ui::AddText(*hintObject, "Paste or type a level's JSON", 32.0f, engine::TextAnchor::UpperLeft);
    hint->color = engine::Color{0.38f, 0.41f, 0.55f, 1.0f};
    field->placeholder = hint;
    return field;
}

// The editor: its panel (hidden until its button shows it) with the input,
// the feedback and the Paste, Sample and Play buttons.
void BuildCustomLevelEditor(engine::SceneObject& canvas) {
    engine::SceneObject* root = ui::Fill("CustomLevel", &canvas);
    // Off until the input, feedback, panel and callback are all assigned; the controller sits on
    // this same object.
    root->SetActive(false);
    auto* editor = root->AddComponent<CustomLevelCtrl>();
    engine::Button* toggle =
        AddToolButton(*root, "CustomLevelButton", "Custom level", {1.0f, 1.0f}, {-360.0f, -350.0f}, {-30.0f, -250.0f});
    // The callbacks capture the bare editor pointer. That relies on the buttons living under the
    // editor's own object, so that they go when it goes; a button placed elsewhere would need an
    // engine::Ref.
    toggle->onClick.Add([editor] { editor->TogglePanel(); });
    engine::SceneObject* panel = ui::Fill("CustomLevelPanel", root);
    // The menu under the editor stays visible but out of reach.
    ui::AddImage(*panel, engine::Color{0.02f, 0.03f, 0.08f, 0.55f})->raycastTarget = true;
    engine::SceneObject* frame = ui::Centered("CustomLevelFrame", panel, {980.0f, 1360.0f});
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    engine::SceneObject* title =
        ui::Rect("CustomLevelTitle", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -130.0f}, {0.0f, -40.0f});
    ui::AddText(*title, "Custom level", 56.0f)->color = kInk;
    editor->levelInputField = AddLevelInput(*frame);
    engine::SceneObject* feedbackObject =
        ui::Rect("CustomLevelFeedback", frame, {0.0f, 0.0f}, {1.0f, 0.0f}, {40.0f, 170.0f}, {-40.0f, 290.0f});
    engine::Text* feedback = ui::AddText(*feedbackObject, "", 26.0f, engine::TextAnchor::UpperLeft);
    feedback->color = kErrorInk;
    // Messages are shown literally, as the input is, so a tag-like piece of text in one stays
    // readable.
    feedback->richText = false;
    feedback->wordWrap = true;
    editor->feedback = feedback;
    // The three buttons share one row, each 280 wide with gaps of 30: -450 to -170, -140 to 140
    // and 170 to 450 around the frame's centre.
    AddToolButton(*frame, "PasteButton", "Paste", {0.5f, 0.0f}, {-450.0f, 50.0f}, {-170.0f, 150.0f})
        ->onClick.Add([editor] { editor->PasteCopyBuffer(); });
    // The sample is loaded on each press, not while the menu is being built.
    AddToolButton(*frame, "SampleLevelButton", "Sample", {0.5f, 0.0f}, {-140.0f, 50.0f}, {140.0f, 150.0f})
        ->onClick.Add([editor] { editor->SetFromFile(engine::Resources::LoadText(kSampleLevel)); });
    AddToolButton(*frame, "PlayCustomLevelButton", "Play", {0.5f, 0.0f}, {170.0f, 50.0f}, {450.0f, 150.0f},
                  "button_green")
        ->onClick.Add([editor] { editor->LoadLevel(); });
    // The open panel covers the button that opened it.
    AddToolButton(*frame, "CloseCustomLevelButton", "Close", {1.0f, 1.0f}, {-220.0f, -130.0f}, {-40.0f, -40.0f})
        ->onClick.Add([editor] { editor->TogglePanel(); });
    // Play just calls LoadLevel. The change to gameplay happens when the editor raises
    // onLoadLevel, so the editor itself needs no knowledge of the menu's events.
    editor->onLoadLevel.Add([] { MainMenuEvents::LoadToGameplay.Raise(); });
    editor->customlevelPanel = panel;
    // The panel goes off before the root comes on, so the menu starts with the opening button
    // visible and the editor closed.
    panel->SetActive(false);
    root->SetActive(true);
}

void BuildTutorialButton(engine::SceneObject& canvas) {
    engine::Button* button = AddToolButton(canvas, "TestTutorialButton", "Tutorial", {1.0f, 1.0f}, {-360.0f, -470.0f},
                                           {-30.0f, -370.0f});
    // The controller shares the button's object, so the pointer captured below has the same
    // lifetime as the callback's owner.
    auto* tutorial = button->sceneObject()->AddComponent<TestTutorialCtrl>();
    // The click does not wait for the tutorial to load: Forget drops the result, and nothing here
    // reacts to how it ends.
    button->onClick.Add([tutorial] { tutorial->LoadTutorial().Forget(); });
}

}  // namespace

void BuildMainMenuDebugTools() {
    engine::SceneObject* canvas = engine::CreateUIObject("MainMenuDebugTools");
    // Held back until the canvas, its scaler and both tools are in place.
    canvas->SetActive(false);
    // Over the menu, under its panels and hints.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 15;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    BuildTutorialButton(*canvas);
    // Built after the tutorial button so that the editor's full-size panel covers that button too
    // when it is open.
    BuildCustomLevelEditor(*canvas);
    canvas->SetActive(true);
    // Its levels are added once a run: the controller outlives the menu, so
    // a later visit finds it.
    if (!engine::FindObjectOfType<GenerateDebugChaptersCtrl>(true))
        CreateObject("GenerateDebugChapters", [](engine::SceneObject& o) { o.AddComponent<GenerateDebugChaptersCtrl>(); },
                     canvas);
}

void AddLevelNodeDebugLabel(engine::SceneObject& nodeObject, MainMenuPathLevelNodeCtrl& node) {
    // The node size these offsets assume; it is not read from the node. The label is centred at 80
    // + 220 = 300 and 400 wide, so it covers 100 to 500, 20 clear of the node's edge at 80. The
    // copy button is centred at -165 and 130 wide, which gives -230 to -100 and the same gap on
    // the left.
    constexpr float kNode = 160.0f;
    auto* debug = nodeObject.AddComponent<MainMenuPathLevelNodeDebugCtrl>();
    // The controller gets the node to read from here, and the text and button to serve below. The
    // active state of nodeObject is left as the caller set it.
    debug->levelNode = &node;
    // Right of the node, where the path leaves room.
    engine::SceneObject* label = ui::Centered("DebugLabel", &nodeObject, {400.0f, kNode}, {kNode * 0.5f + 220.0f, 0.0f});
    ui::AddImage(*label, engine::Color{0.05f, 0.06f, 0.12f, 0.7f});
    engine::SceneObject* textObject = ui::Fill("DebugText", label, 10.0f);
    engine::Text* text = ui::AddText(*textObject, "", 22.0f, engine::TextAnchor::UpperLeft);
    text->richText = false;
    text->wordWrap = true;
    debug->debugText = text;
    engine::SceneObject* copy =
        ui::Centered("CopyLevelButton", &nodeObject, {130.0f, 70.0f}, {-(kNode * 0.5f + 85.0f), 0.0f});
    debug->copyLevelButton = ui::AddButton(*copy, "Copy", 30.0f, UiArt::Get("button_blue"));
}

}  // namespace lexiburst::app
