/*
 * Converts the top centre of a world box to a screen point and then to a point in the display's
 * rectangle, and sets the display's anchored y from it; a failed step leaves the display where it
 * stands.
 */
#include "presentation/board_layout/grid_layout_fit_to_bounds_ctrl.h"

#include "engine/camera/camera.h"
#include "engine/ui/rect_transform_utility.h"
#include "presentation/board_layout/gameplay_camera_manager.h"

namespace lexiburst {

void GridLayoutFitToBoundsCtrl::Fit(const engine::Bounds& bounds) { StartRoutine(FitAfterFrame(bounds)); }

// Takes the box by value, because the routine resumes after the caller's reference may be gone.
engine::Routine GridLayoutFitToBoundsCtrl::FitAfterFrame(engine::Bounds bounds) {
    co_await engine::NextFrame{};
    GameplayCameraManager* cameras = GameplayCameraManager::Instance();
    const engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
    engine::RectTransform* display = currentWord.Get();
    if (!camera || !display) co_return;

    const engine::Vector3 topCenter{bounds.center.x, bounds.center.y + bounds.extents.y, bounds.center.z};
    const engine::Vector3 screen = camera->WorldToScreenPoint(topCenter);
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*display, {screen.x, screen.y}, camera,
                                                                         local))
        co_return;
    const engine::Vector2 anchored = display->anchoredPosition();
    const float height = display->rect().height;
    // Height 100, anchored y 200 and local y 50 give 150. A repeat on an unscaled display then
    // reads 150 and 100 and gives 150 again.
    display->SetAnchoredPosition({anchored.x, (height * 0.5f + anchored.y + local.y) * 0.5f});
}

}  // namespace lexiburst
