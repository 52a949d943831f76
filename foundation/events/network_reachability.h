#pragma once

#include <functional>

namespace lexiburst {

// How the platform says the internet can be reached.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The platform's current reachability. The desktop has no cheap, honest test
// and reports the local network as reachable (a real outage surfaces as
// failed web requests); tests and other platforms set their own source.
struct PlatformReachability {
    static NetworkReachability Read();
    // An empty function restores the default source. Main thread only.
    static void SetSource(std::function<NetworkReachability()> source);
};

}  // namespace lexiburst
