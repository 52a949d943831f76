#pragma once

#include "engine/core/event.h"
#include "engine/net/network_reachability.h"

namespace lexiburst {

// What features that need the network ask of it.
class INetworkStateProvider {
public:
    virtual ~INetworkStateProvider() = default;
    virtual bool IsConnected() const = 0;
    virtual engine::Event<engine::NetworkReachability>& InternetReachabilityChanged() = 0;
};

}  // namespace lexiburst
