/*
 * Ends an indicator's time on screen, at once or after releaseDelay; both ways finish in
 * ReturnToPool. ShowVisual undoes the hiding that a delayed release may have done, so a reused
 * indicator can be seen again.
 */
#include "presentation/indicators/base_indicator_ctrl.h"

#include "engine/scene/scene_object.h"
#include "foundation/pools/scene_object_pool.h"

namespace lexiburst {

void BaseIndicatorCtrl::Release() {
    // A switched-off indicator runs no routine that could return it later.
    if (releaseDelay <= 0.0f || !isActiveAndEnabled()) {
        ReturnToPool();
        return;
    }
    if (hideVisualForDelayedRelease) {
        // Hides the visual while the indicator itself stays active to run the delayed return.
        if (engine::SceneObject* visual = visualParent.Get()) visual->SetActive(false);
    }
    StartRoutine(ReturnAfterDelay());
}

engine::Routine BaseIndicatorCtrl::ReturnAfterDelay() {
    co_await engine::WaitForSeconds{releaseDelay};
    ReturnToPool();
}

void BaseIndicatorCtrl::ReturnToPool() {
    // The pool is held weakly and may be gone, or never set; the object is then just switched off.
    if (const auto pool = _pool.lock()) {
        pool->Release(this);
        return;
    }
    if (sceneObject()) sceneObject()->SetActive(false);
}

void BaseIndicatorCtrl::ShowVisual() {
    if (engine::SceneObject* visual = visualParent.Get()) visual->SetActive(true);
}

}  // namespace lexiburst
