#include "app/gameplay_camera_fit_ctrl.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"

namespace lexiburst::app {

void GameplayCameraFitCtrl::OnEnable() {
    subscriptions() += engine::Screen::sizeChanged.Add([this](int, int) { Refit(); });
}

void GameplayCameraFitCtrl::Refit() {
    auto* fit = resizer.Get();
    if (!fit) return;
    fit->Fit(view);
    // Scripted checks map board cells to screen points from this line.
    const engine::Camera* camera = fit->targetCamera.Get();
    const engine::Vector3 centre = sceneObject()->transform().position();
    engine::Log::Info("[Gameplay] View centre (" + engine::FormatInvariant(centre.x) + ", " +
                      engine::FormatInvariant(centre.y) + "), orthographic size " +
                      engine::FormatInvariant(camera ? camera->orthographicSize : 0.0f));
}

}  // namespace lexiburst::app
