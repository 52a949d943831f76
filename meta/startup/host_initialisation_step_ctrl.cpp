/*
 * Waits for the SDK host in a routine that polls once a frame: for the builder, its
 * initialisation, the host state and then the remote configuration. Each poll goes through Tick,
 * which also moves the loading progress, and the step completes whether the conditions were met or
 * the time ran out.
 */
#include "meta/startup/host_initialisation_step_ctrl.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/scene_manager.h"
#include "foundation/scenes/scene_loading_elements_manager.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_state.h"
#include "host_bridge/host/remote_config_data_manager.h"

namespace lexiburst {

void HostInitialisationStepCtrl::Initialise() {
    InitialisationStepCtrl::Initialise();
    StartRoutine(WaitForHost());
}

bool HostInitialisationStepCtrl::Tick() {
    _elapsed = std::chrono::duration<double>(engine::DateTime::UtcNow() - _start).count();
    // With a budget of 7.5 seconds, 3 elapsed give 0.4. A budget of zero or less counts as fully
    // spent, which avoids dividing by zero.
    const float share = maxTimeToWait > 0.0f ? static_cast<float>(_elapsed / maxTimeToWait) : 1.0f;
    SceneLoadingElementsManager::UpdateLoadingElementProgress(this, std::min(share, 1.0f));
    return _elapsed < maxTimeToWait;
}

bool HostInitialisationStepCtrl::RemoteConfigInitialized() {
    if (!remoteConfigInitialisationCtrl)
        remoteConfigInitialisationCtrl = engine::FindObjectOfType<RemoteConfigDataManager>();
    const RemoteConfigDataManager* manager = remoteConfigInitialisationCtrl.Get();
    return !manager || manager->Initialised;
}

engine::Routine HostInitialisationStepCtrl::WaitForHost() {
    _start = engine::DateTime::UtcNow();
    _elapsed = 0.0;
    while (!HostBuilder::Instance()) {
        // The answer is ignored on purpose of the loop's condition: only the builder's existence
        // ends this wait.
        Tick();
        co_await engine::NextFrame{};
    }
    // The three waits share one budget: once it is spent the rest end at once.
    while (Tick() && !(HostBuilder::Instance() && HostBuilder::Instance()->IsInitialized()))
        co_await engine::NextFrame{};
    while (Tick() && !HostState::Initialisated()) co_await engine::NextFrame{};
    while (Tick() && !RemoteConfigInitialized()) co_await engine::NextFrame{};
    SetComplete();
}

}  // namespace lexiburst
