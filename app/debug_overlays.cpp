/*
 * Builds two debug canvases in code: a log console over the upper half of the screen and a text
 * label along the bottom. Both start from the same helper, which hands back an inactive canvas;
 * the builder then adds the children, wires the controllers' fields and activates the canvas last.
 * The console panel and the label are each switched off on their own, so activating the canvas
 * shows neither of them.
 */
#include "app/debug_overlays.h"

#include "app/shown_text_log.h"
#include "app/ui_building.h"
#include "debug/console/in_game_debug_console_manager.h"
#include "debug/console/in_game_log_console_ctrl.h"
#include "debug/on_screen/gameplay_debug_ui_ctrl.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace lexiburst::app {

namespace {

// Above the scenes' panels, popups and notices.
constexpr int kDebugTextSortingOrder = 95;
constexpr int kConsoleSortingOrder = 96;

// The canvas comes back inactive, and the caller has to activate it once everything under it is
// wired. Until then no component below it is active with half of its fields unset.
engine::SceneObject* DebugCanvas(const char* name, int sortingOrder) {
    engine::SceneObject* canvas = engine::CreateUIObject(name);
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    return canvas;
}

}  // namespace

void BuildInGameDebugConsole() {
    engine::SceneObject* canvas = DebugCanvas("InGameDebugConsole", kConsoleSortingOrder);
    auto* manager = canvas->AddComponent<InGameDebugConsoleManager>();
    // The upper half of the screen; it takes the touches that land on it.
    engine::SceneObject* panel =
        ui::Rect("InGameDebugConsolePanel", canvas, {0.0f, 0.5f}, {1.0f, 1.0f}, {20.0f, 0.0f}, {-20.0f, -20.0f});
    ui::AddImage(*panel, engine::Color{0.02f, 0.03f, 0.06f, 0.85f})->raycastTarget = true;
    engine::SceneObject* viewport = ui::Fill("Viewport", panel, 16.0f);
    viewport->AddComponent<engine::RectMask2D>();
    engine::SceneObject* content =
        ui::Rect("Content", viewport, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The content is anchored to the viewport's top edge with zero offsets, so it starts with no
    // height. With the pivot at the top, height given to it later extends downwards from that
    // edge.
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    contentRect->SetPivot({0.5f, 1.0f});
    auto* scroll = panel->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->viewport = viewport->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* list = panel->AddComponent<InGameLogConsoleCtrl>();
    list->content = contentRect;
    list->scrollRect = scroll;
    list->font = ui::Font;
    // The manager sits on the canvas, which stays active, and holds the panel as the part to show
    // or hide. On the panel itself it would go inactive together with it.
    manager->parent = panel;
    panel->SetActive(false);
    canvas->SetActive(true);
}

void BuildGameplayDebugUI() {
    engine::SceneObject* canvas = DebugCanvas("GameplayDebugUI", kDebugTextSortingOrder);
    auto* debug = canvas->AddComponent<GameplayDebugUICtrl>();
    // Along the bottom, under the board.
    engine::SceneObject* labelObject =
        ui::Rect("WordGenDebugText", canvas, {0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, 24.0f}, {-24.0f, 380.0f});
    engine::Text* label = ui::AddText(*labelObject, "", 24.0f, engine::TextAnchor::LowerLeft);
    // Tags are left unparsed, so the report appears character for character.
    label->richText = false;
    label->wordWrap = true;
    label->color = engine::Color{1.0f, 0.95f, 0.55f, 1.0f};
    debug->wordGenDebugText = label;
    labelObject->SetActive(false);
    // Scripted checks tell from the log whether a player could read it.
    LogShownText(*canvas, "[Debug]", "Word generation", label, true);
    canvas->SetActive(true);
}

}  // namespace lexiburst::app
