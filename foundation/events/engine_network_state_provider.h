#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "foundation/events/network_state_provider.h"

namespace lexiburst {

// Polls the platform's internet reachability every connectionCheckInterval
// seconds of game time and reports each change.
class EngineNetworkStateProvider : public engine::Behaviour, public INetworkStateProvider {
public:
    // Starts polling at once, without waiting for the first check.
    void Initialize();
    // Stops polling after the current wait.
    void Dispose();

    bool IsConnected() const override;
    engine::Event<engine::NetworkReachability>& InternetReachabilityChanged() override { return _internetReachabilityChanged; }

    float connectionCheckInterval = 2.0f;
    bool isCheckingConnection = false;
    engine::NetworkReachability cachedInternetReachability = engine::NetworkReachability::NotReachable;

private:
    engine::Routine Poll();
    void Check();

    engine::Event<engine::NetworkReachability> _internetReachabilityChanged;
    engine::RoutineHandle _polling;
};

}  // namespace lexiburst
