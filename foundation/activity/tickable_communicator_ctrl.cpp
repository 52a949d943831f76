#include "foundation/activity/tickable_communicator_ctrl.h"

#include "foundation/activity/player_activity_state.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_events.h"

namespace lexiburst {

namespace {

// The built host's tick; none while no host is built.
bfn::ITickableService* HostTick() {
    HostBuilder* builder = HostBuilder::Instance();
    return builder && builder->Host() ? builder->Host()->TickableService() : nullptr;
}

}  // namespace

void TickableCommunicatorCtrl::OnEnable() {
    if (HostTick()) {
        Connect();
        return;
    }
    if (!_hostBuilt) _hostBuilt = HostEvents::HostBuilt.Add([this] { Connect(); });
}

void TickableCommunicatorCtrl::OnDisable() { _hostBuilt.Reset(); }

// The second handler stays registered while the component is disabled, as a
// countdown must not lose seconds; it goes with the component, so it can never
// call into a freed one.
void TickableCommunicatorCtrl::OnDestroy() { _second.Reset(); }

void TickableCommunicatorCtrl::Connect() {
    _hostBuilt.Reset();
    auto* service = HostTick();
    if (!service || _second) return;
    _second = service->AddSecondElapsedHandler([this] { OnSecondElapsed(); });
}

void TickableCommunicatorCtrl::OnSecondElapsed() {
    TimeElapsedCmd::Second();
    seconds += 1;
    if (seconds >= 60) {
        seconds = 0;
        TimeElapsedCmd::Minute();
    }
}

}  // namespace lexiburst
