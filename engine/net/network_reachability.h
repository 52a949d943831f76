#pragma once

#include <functional>

namespace engine {

// How the platform says the internet can be reached.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The platform's current reachability, for the game and the service library
// alike. The desktop has no cheap, honest test and reports the local network
// as reachable (a real outage surfaces as failed web requests); tests and
// other platforms set their own source. Safe from any thread.
struct PlatformReachability {
    static NetworkReachability Read();
    static bool IsInternetReachable() { return Read() != NetworkReachability::NotReachable; }
    // An empty function restores the default source.
    static void SetSource(std::function<NetworkReachability()> source);
};

}  // namespace engine
