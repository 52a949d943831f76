#pragma once

#include "engine/core/event.h"
#include "foundation/events/network_reachability.h"

namespace lexiburst {

// What features that need the network ask of it.
class INetworkStateProvider {
public:
    virtual ~INetworkStateProvider() = default;
    virtual bool IsConnected() const = 0;
    virtual engine::Event<NetworkReachability>& InternetReachabilityChanged() = 0;
};

}  // namespace lexiburst
