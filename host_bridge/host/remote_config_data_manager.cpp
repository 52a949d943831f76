/*
 * Turns the host's events into calls on the controllers and reports when they are through. The
 * online way starts the fetches and polls until each living controller is retrieved, while the
 * offline way runs the fallbacks and completes within the same call.
 */
#include "host_bridge/host/remote_config_data_manager.h"

#include "engine/scene/scene_manager.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_events.h"
#include "host_bridge/host/remote_config_initialisation_steps_complete_cmd.h"

namespace lexiburst {

void RemoteConfigDataManager::Awake() { engine::SceneManager::DontDestroyOnLoad(sceneObject()); }

void RemoteConfigDataManager::OnEnable() {
    Initialised = false;
    subscriptions() += HostEvents::OnHostInitialisedOnline.Add([this] { OnHostInitialisedOnline(); });
    subscriptions() += HostEvents::OnHostInitialisedOffline.Add([this] { OnHostInitialisedOffline(); });
    // A host built before this manager woke raised its event already.
    if (HostBuilder* builder = HostBuilder::Instance(); builder && builder->Host()) {
        // The event will not come again for this host, so the controllers are configured now and
        // no subscription is made.
        OnHostBuilt();
        return;
    }
    _hostBuilt = HostEvents::HostBuilt.Add([this] { OnHostBuilt(); });
}

void RemoteConfigDataManager::OnDisable() { _hostBuilt.Reset(); }

void RemoteConfigDataManager::OnHostBuilt() {
    _hostBuilt.Reset();
    for (const auto& ctrl : remoteConfigDataCtrls)
        if (auto* c = ctrl.Get()) c->Configure();
}

void RemoteConfigDataManager::OnHostInitialisedOnline() {
    // With no controllers the steps complete at once, without the 0.1 second delay of the routine.
    if (remoteConfigDataCtrls.empty()) {
        Complete();
        return;
    }
    StartRoutine(FetchOnline());
}

engine::Routine RemoteConfigDataManager::FetchOnline() {
    co_await engine::WaitForSeconds{OnlineDelaySeconds};
    // A failed fetch also ends retrieved, through the controller's offline fallback, so the wait
    // below does not hang on an error.
    for (const auto& ctrl : remoteConfigDataCtrls)
        if (auto* c = ctrl.Get()) c->HostInitialisedOnline();
    while (!AllRetrieved()) co_await engine::NextFrame{};
    Complete();
}

void RemoteConfigDataManager::OnHostInitialisedOffline() {
    for (const auto& ctrl : remoteConfigDataCtrls)
        if (auto* c = ctrl.Get()) {
            // Retrieving is left as it is, so a fetch still running is not started a second time
            // by a later online event.
            c->RunOfflineFallback();
            c->Retrieved = true;
        }
    Complete();
}

// A controller that is gone has nothing left to fetch.
bool RemoteConfigDataManager::AllRetrieved() const {
    for (const auto& ctrl : remoteConfigDataCtrls)
        if (const auto* c = ctrl.Get(); c && !c->Retrieved) return false;
    return true;
}

void RemoteConfigDataManager::Complete() {
    // The command runs before the listeners do, and Initialised turns true only after them, so a
    // listener of the first completion still reads false.
    RemoteConfigInitialisationStepsCompleteCmd::Execute();
    InitialisationStepsComplete.Raise();
    Initialised = true;
}

}  // namespace lexiburst
