/*
 * Answers reachability queries through a replaceable function, with a fixed answer when none is
 * set; the reset registry's callback empties it again.
 */
#include "foundation/events/network_reachability.h"

#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

namespace {

// A local static is built on first call, so the source can be used during static initialisation,
// whatever order the files run in.
std::function<NetworkReachability()>& Source() {
    static std::function<NetworkReachability()> source;
    return source;
}

const bool kReset = engine::ResetRegistry::Register([] { Source() = nullptr; });

}  // namespace

NetworkReachability PlatformReachability::Read() {
    (void)kReset;
    const auto& source = Source();
    return source ? source() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void PlatformReachability::SetSource(std::function<NetworkReachability()> source) { Source() = std::move(source); }

}  // namespace lexiburst
