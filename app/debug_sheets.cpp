/*
 * Assembles the debug sheet canvases and the main menu's two debug panels in code. Both sheets
 * come from one template and differ only in canvas name and manager component; the canvas stays
 * inactive until its parts are wired. The panels go under an object the caller passes in: a shared
 * helper makes the full-size frame and title, then each builder adds its component, hands it the
 * child objects it works on and connects the buttons. Presses call the panel component's methods
 * directly, and closing goes through its PopPanel.
 */
#include "app/debug_sheets.h"

#include "app/shown_text_log.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "debug/custom_level/custom_level_ui_panel.h"
#include "debug/custom_level/debug_level_list_ui_panel.h"
#include "debug/on_screen/debug_container_ctrl.h"
#include "debug/sheet/scene_debug_sheets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/debug/trigger_debug_sheet_ctrl.h"

namespace lexiburst::app {

namespace {

// Above the scenes' panels and popups, below the log console.
constexpr int kDebugSheetSortingOrder = 94;
constexpr engine::Color kPanelColor{0.07f, 0.08f, 0.12f, 0.96f};
constexpr engine::Color kRowColor{0.16f, 0.18f, 0.26f, 1.0f};
constexpr engine::Color kFieldColor{0.93f, 0.94f, 0.98f, 1.0f};
constexpr engine::Color kFieldInk{0.1f, 0.12f, 0.2f, 1.0f};

// Manager is the component that differs between the scenes; it must be a component that can be
// added without arguments. Everything else about the sheet, its button included, is the same for
// both.
template <typename Manager>
void BuildDebugSheet(const char* canvasName) {
    engine::SceneObject* canvas = engine::CreateUIObject(canvasName);
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kDebugSheetSortingOrder;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());

    // The sheet's object stays inactive until the manager opens it.
    engine::SceneObject* sheetObject = ui::Fill("DebugSheet", canvas);
    // Switched off before its components are added, so activating the canvas at the end leaves the
    // sheet closed.
    sheetObject->SetActive(false);
    sheetObject->AddComponent<engine::CanvasGroup>();
    auto* sheet = sheetObject->AddComponent<DebugSheet>();
    sheet->font = ui::Font;
    // Scripted checks tell from the log which page a screenshot holds.
    LogShownText(*sheetObject, "[DebugSheet]", "Title", sheet->TitleText(), true);
    // Placed on the canvas and not on the sheet, so the manager stays active while the sheet is
    // closed. It is added after the sheet, which therefore already exists under the canvas.
    canvas->AddComponent<Manager>();

    // The button that opens it: on the right edge, below the top bar.
    auto* container = canvas->AddComponent<DebugContainerCtrl>();
    // Both anchors are the top right corner, so the offsets give a fixed size: 190 - 20 = 170 wide
    // and 440 - 340 = 100 high, 20 in from the right edge and 340 down from the top.
    engine::SceneObject* buttonObject =
        ui::Rect("DebugSheetButton", canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, {-190.0f, -440.0f}, {-20.0f, -340.0f});
    engine::Button* button = ui::AddButton(*buttonObject, "Debug", 36.0f, UiArt::Get("button_blue"));
    buttonObject->AddComponent<TriggerDebugSheetCtrl>()->button = button;
    container->debugObjs.emplace_back(buttonObject);
    // Players never see it: checks outside debug mode look for this line.
    LogShownText(*buttonObject, "[DebugSheet]", "Button",
                 buttonObject->GetComponentInChildren<engine::Text>(true));
    canvas->SetActive(true);
}

// Scripted checks tell from the log when the panel shows.
engine::SceneObject* BuildPanelFrame(engine::SceneObject& panels, const char* name, const char* title,
                                     const char* logArea) {
    // The frame fills the panels object, and its background takes touches so that they do not pass
    // through to what lies behind. The title uses the strip from 40 to 160 below the top; the
    // builders start their own content at 180.
    engine::SceneObject* object = ui::Fill(name, &panels);
    ui::AddImage(*object, kPanelColor)->raycastTarget = true;
    engine::Text* titleText = ui::AddText(
        *ui::Rect("Title", object, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -160.0f}, {-20.0f, -40.0f}), title, 56.0f);
    LogShownText(*object, logArea, "Title", titleText, true);
    return object;
}

// `left` and `right` are fractions of the parent's width, while `bottom` is a distance above its
// lower edge. Each button is 110 high and gives up 12 on either side, so neighbours sharing a
// fraction stand 24 apart. With 0.25, 0.5 and 140 it covers the second quarter of the width, from
// 140 to 250 above the bottom.
engine::Button* AddPanelButton(engine::SceneObject& parent, const char* name, const char* label, float left,
                               float right, float bottom) {
    engine::SceneObject* object =
        ui::Rect(name, &parent, {left, 0.0f}, {right, 0.0f}, {12.0f, bottom}, {-12.0f, bottom + 110.0f});
    return ui::AddButton(*object, label, 36.0f, UiArt::Get("button_blue"));
}

// Counted from the bottom, the rows are Close at 20 to 130, the four actions at 140 to 250, the
// feedback at 280 to 400, and the input field from 420 up to 180 below the top. Moving one row
// means checking its neighbours, since no layout group keeps them apart.
void BuildCustomLevelPanel(engine::SceneObject& panels) {
    engine::SceneObject* object = BuildPanelFrame(panels, "CustomLevelUIPanel", "Custom Level", "[CustomLevel]");
    auto* panel = object->AddComponent<CustomLevelUIPanel>();
    engine::SceneObject* fieldObject =
        ui::Rect("LevelInputField", object, {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 420.0f}, {-40.0f, -180.0f});
    engine::Image* background = ui::AddImage(*fieldObject, kFieldColor);
    background->raycastTarget = true;
    // Clips the text to the field, since a long level can run past its lower edge.
    fieldObject->AddComponent<engine::RectMask2D>();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->targetGraphic = background;
    // Enter adds a new line here, as level text may span several lines.
    field->lineType = engine::InputField::LineType::MultiLineNewline;
    engine::Text* shown = ui::AddText(*ui::Fill("Text", fieldObject, 20.0f), "", 28.0f, engine::TextAnchor::UpperLeft);
    shown->color = kFieldInk;
    shown->richText = false;  // a level's JSON may hold anything that looks like a tag
    shown->wordWrap = true;
    field->textComponent = shown;
    panel->levelInputField = field;
    engine::Text* feedback = ui::AddText(
        *ui::Rect("Feedback", object, {0.0f, 0.0f}, {1.0f, 0.0f}, {40.0f, 280.0f}, {-40.0f, 400.0f}), "", 30.0f);
    feedback->color = engine::Color{1.0f, 0.55f, 0.5f, 1.0f};
    feedback->wordWrap = true;
    panel->feedback = feedback;
    // The callbacks capture a bare pointer to the panel component. The buttons are children of the
    // object that carries it, so the buttons and the component belong to the same hierarchy; a
    // button placed elsewhere could outlive the panel.
    AddPanelButton(*object, "CopyButton", "Copy", 0.0f, 0.25f, 140.0f)->onClick.Add([panel] { panel->CopyToBuffer(); });
    AddPanelButton(*object, "PasteButton", "Paste", 0.25f, 0.5f, 140.0f)->onClick.Add([panel] {
        panel->PasteCopyBuffer();
    });
    AddPanelButton(*object, "ValidateButton", "Check", 0.5f, 0.75f, 140.0f)->onClick.Add([panel] {
        panel->ValidateLevel();
    });
    AddPanelButton(*object, "PlayLevelButton", "Play", 0.75f, 1.0f, 140.0f)->onClick.Add([panel] {
        panel->PlayLevel();
    });
    AddPanelButton(*object, "CustomLevelClose", "Close", 0.3f, 0.7f, 20.0f)->onClick.Add([panel] {
        panel->PopPanel();
    });
}

void BuildDebugLevelList(engine::SceneObject& panels) {
    engine::SceneObject* object = BuildPanelFrame(panels, "DebugLevelListUIPanel", "Debug Levels", "[DebugLevels]");
    auto* panel = object->AddComponent<DebugLevelListUIPanel>();
    engine::SceneObject* container =
        ui::Rect("Levels", object, {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 160.0f}, {-40.0f, -180.0f});
    auto* column = container->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 12.0f;
    // The group only positions the rows, 12 apart, and leaves their height alone, so a copied row
    // keeps the 150 set on the template below.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    panel->levelContainer = container;

    // The row every level is copied from.
    engine::SceneObject* row = ui::Rect("DebugLevelRow", object, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -150.0f},
                                        {0.0f, 0.0f});
    // The template hangs under the panel and not under the level container, so the column never
    // counts it as a row. It is inactive, so it is not drawn either; a copy has to be activated
    // before it shows.
    row->SetActive(false);
    engine::Image* rowImage = ui::AddImage(*row, kRowColor);
    rowImage->raycastTarget = true;
    auto* rowButton = row->AddComponent<engine::Button>();
    rowButton->targetGraphic = rowImage;
    auto* item = row->AddComponent<DebugLevelListItemCtrl>();
    item->btn = rowButton;
    // The name takes the upper half of the row and the notes the lower half, 75 each at the row's
    // height of 150.
    item->levelName = ui::AddText(*ui::Rect("Name", row, {0.0f, 0.5f}, {1.0f, 1.0f}, {24.0f, 0.0f}, {-24.0f, 0.0f}),
                                  "Level", 40.0f, engine::TextAnchor::MiddleLeft);
    item->levelNotes = ui::AddText(*ui::Rect("Notes", row, {0.0f, 0.0f}, {1.0f, 0.5f}, {24.0f, 0.0f}, {-24.0f, 0.0f}),
                                   "", 30.0f, engine::TextAnchor::MiddleLeft);
    // Notes are shown as written, with anything resembling a tag left in place.
    item->levelNotes->richText = false;
    // Handed over only after the row's item has its button and both texts, so the template is
    // complete when the panel first gets it.
    panel->levelTemplate = row;
    AddPanelButton(*object, "DebugLevelListClose", "Close", 0.3f, 0.7f, 20.0f)->onClick.Add([panel] {
        panel->PopPanel();
    });
}

}  // namespace

void BuildMainMenuDebugSheet() { BuildDebugSheet<MainMenuDebugSheetManager>("MainMenuDebugSheetManager"); }

void BuildGameplayDebugSheet() { BuildDebugSheet<WordGameDebugSheetManager>("WordGameDebugSheetManager"); }

// Both panels are added to the same parent, the level list after the custom level panel.
void BuildMainMenuDebugPanels(engine::SceneObject& panels) {
    BuildCustomLevelPanel(panels);
    BuildDebugLevelList(panels);
}

}  // namespace lexiburst::app
