/*
 * Applies the background setting on waking, then starts a detached task that waits and hands over
 * to the scene loader.
 */
#include "foundation/start_up/bootstrap_ctrl.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/tasks/task_scheduler.h"
#include "foundation/scenes/load_scene_ctrl.h"

namespace lexiburst {

void BootstrapCtrl::Awake() { engine::Application::runInBackground = runInBackground; }

void BootstrapCtrl::Start() { LoadNextSceneAfterDelay(engine::Ref<BootstrapCtrl>(this), delayBeforeNextSceneLoad).Forget(); }

// Static and given a Ref, because the object may be destroyed during the wait; self is tested
// before its fields are read.
engine::Task<> BootstrapCtrl::LoadNextSceneAfterDelay(engine::Ref<BootstrapCtrl> self, int delayMilliseconds) {
    // A negative delay counts as zero.
    co_await engine::Delay(std::max(delayMilliseconds, 0));
    // Gone with its scene: whatever replaced the scene decides what comes next.
    if (!self) co_return;
    LoadSceneCtrl* loader = self->loadSceneCtrl.Get();
    if (!loader) throw std::logic_error("[BootstrapCtrl] No LoadSceneCtrl is set to load the next scene");
    loader->LoadScene("");
}

}  // namespace lexiburst
