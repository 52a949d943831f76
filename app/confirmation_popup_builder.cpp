/*
 * Builds the popup's object tree under the given canvas and hands its texts and buttons to a
 * ConfirmationPopupUIPanel on the root. The dim comes first and the frame after it, with header,
 * body and buttons as the frame's children. Header and body start empty, since the wording depends
 * on the question being asked.
 */
#include "app/confirmation_popup_builder.h"

#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/confirmation_popup_ui_panel.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color DimColor{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color TitleOnFrameColor{0.2f, 0.22f, 0.36f, 1.0f};

// y is the offset from the frame's centre. The calls at -110 and -270 place buttons 150 high 160
// apart, which leaves a gap of 10 between them.
engine::Button* AddPopupButton(engine::SceneObject& frame, const char* name, const char* label, float y,
                               const char* sprite) {
    engine::SceneObject* object = ui::Centered(name, &frame, {560.0f, 150.0f}, {0.0f, y});
    return ui::AddButton(*object, label, 64.0f, UiArt::Get(sprite));
}

}  // namespace

void BuildConfirmationPopup(engine::SceneObject& canvas) {
    engine::SceneObject* object = ui::Fill("ConfirmationPopup", &canvas);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    // The dim must stay a raycast target to catch touches outside the frame, and must be added
    // before the frame to lie behind it.
    ui::AddImage(*ui::Fill("Dim", object), DimColor)->raycastTarget = true;
    auto* panel = object->AddComponent<ConfirmationPopupUIPanel>();
    engine::SceneObject* frame = ui::Centered("Frame", object, {760.0f, 720.0f});
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    engine::Text* header = ui::AddText(*ui::Centered("Header", frame, {700.0f, 120.0f}, {0.0f, 220.0f}), "", 72.0f);
    header->color = TitleOnFrameColor;
    panel->headerText = header;
    engine::Text* body = ui::AddText(*ui::Centered("Body", frame, {660.0f, 200.0f}, {0.0f, 60.0f}), "", 48.0f);
    body->color = TitleOnFrameColor;
    // The body is whatever question the caller asks: it wraps within the
    // frame and shrinks when even two lines would not hold it.
    body->wordWrap = true;
    // The size may vary between the two limits below, so 48 is the largest the body gets and 32
    // the smallest.
    body->enableAutoSizing = true;
    body->fontSizeMin = 32.0f;
    body->fontSizeMax = 48.0f;
    panel->bodyText = body;
    panel->confirmButton = AddPopupButton(*frame, "ConfirmButton", "Yes", -110.0f, "button_green");
    panel->denyButton = AddPopupButton(*frame, "DenyButton", "No", -270.0f, "button_blue");
}

}  // namespace lexiburst::app
