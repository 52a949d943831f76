#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace lexiburst {

class LoadSceneCtrl;

// Second component of the boot scene: keeps the app running in the
// background (unless the scene says otherwise), then, once the scene has
// started, waits `delayBeforeNextSceneLoad` milliseconds of real time and has
// its LoadSceneCtrl load the configured scene. Set its fields before the
// object is activated.
class BootstrapCtrl : public engine::Behaviour {
public:
    bool runInBackground = true;
    engine::Ref<LoadSceneCtrl> loadSceneCtrl;
    int delayBeforeNextSceneLoad = 1000;

protected:
    void Awake() override;
    void Start() override;

private:
    // A failure (no LoadSceneCtrl, an unknown scene) reaches the log of
    // unobserved task faults.
    static engine::Task<> LoadNextSceneAfterDelay(engine::Ref<BootstrapCtrl> self, int delayMilliseconds);
};

}  // namespace lexiburst
