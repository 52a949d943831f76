#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "host_bridge/host/remote_config_data_ctrl.h"

namespace lexiburst {

// Drives the scene's config controllers through the host's coming up: they
// are configured once the host is built, fetch when it is online, fall back
// when it is offline, and the steps complete once all of them have their
// records. Survives scene loads.
class RemoteConfigDataManager : public engine::Behaviour {
public:
    static constexpr double OnlineDelaySeconds = 0.1;

    std::vector<engine::Ref<RemoteConfigDataCtrl<>>> remoteConfigDataCtrls;
    // Raised each time the steps complete: once per host event that reaches
    // the manager.
    engine::Event<> InitialisationStepsComplete;
    bool Initialised = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHostBuilt();
    void OnHostInitialisedOnline();
    void OnHostInitialisedOffline();
    engine::Routine FetchOnline();
    bool AllRetrieved() const;
    void Complete();

    engine::Subscription _hostBuilt;
};

}  // namespace lexiburst
