/*
 * Picks the board's area from the screen's shape and safe area, then has the positioning
 * controller refit to the board. Enabling sets only the area, while Start and each size change go
 * through the full Refit, which uses the view box when no board can be fitted.
 */
#include "app/gameplay_camera_fit_ctrl.h"

#include "app/screen_shape.h"
#include "board/events/game_events.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"

namespace lexiburst::app {

void GameplayCameraFitCtrl::OnEnable() {
    subscriptions() += engine::Screen::sizeChanged.Add([this](int, int) { Refit(); });
    // The board is positioned once it is built, into the area the HUD leaves.
    PlaceBoardArea();
    subscriptions() += GameEvents::BoardPositioningCompleted.Add([this] { LogView(); });
}

void GameplayCameraFitCtrl::PlaceBoardArea() {
    OrthographicCameraBoundsResizer* fit = resizer.Get();
    if (!fit) return;
    const engine::Vector2 safe = SafeAreaInReferenceUnits();
    const BoardArea area = BoardAreaFor(ShapeFor(safe), safe);
    fit->anchorMin = area.anchorMin;
    fit->anchorMax = area.anchorMax;
}

void GameplayCameraFitCtrl::Refit() {
    PlaceBoardArea();
    BoardPositioningCtrl* board = positioning.Get();
    // False from RefitNow means there was nothing to refit to, so the camera and the frame fall
    // back to view. Each is tested separately, as either may be absent.
    if (!board || !board->RefitNow()) {
        if (auto* fit = resizer.Get()) fit->Fit(view);
        if (auto* sprite = frame.Get()) sprite->FitSpriteToBounds(view, false);
    }
    LogView();
}

void GameplayCameraFitCtrl::LogView() const {
    const OrthographicCameraBoundsResizer* fit = resizer.Get();
    const engine::Camera* camera = fit ? fit->targetCamera.Get() : nullptr;
    // Without a resizer or its target camera there is no view to report, and the log stays silent.
    if (!camera) return;
    // Scripted checks map board cells to screen points from this line.
    const engine::Vector3 center = camera->transform().position();
    engine::Log::Info("[Gameplay] View centre (" + engine::FormatInvariant(center.x) + ", " +
                      engine::FormatInvariant(center.y) + "), orthographic size " +
                      engine::FormatInvariant(camera->orthographicSize));
}

}  // namespace lexiburst::app
