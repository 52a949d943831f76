/*
 * Holds one process-wide, replaceable source of reachability behind a mutex, and answers with the
 * local network when none is set.
 */
#include "engine/net/network_reachability.h"

#include <mutex>
#include <utility>

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

struct SourceSlot {
    std::mutex mutex;
    std::function<NetworkReachability()> source;
};

SourceSlot& Slot() {
    static SourceSlot slot;
    return slot;
}

const bool kReset = ResetRegistry::Register([] {
    std::lock_guard lock(Slot().mutex);
    Slot().source = nullptr;
});

}  // namespace

NetworkReachability PlatformReachability::Read() {
    (void)kReset;
    std::function<NetworkReachability()> source;
    {
        // Only the copy is made under the lock. The source runs after its release, so it may be
        // slow or call SetSource itself without deadlock.
        std::lock_guard lock(Slot().mutex);
        source = Slot().source;
    }
    return source ? source() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void PlatformReachability::SetSource(std::function<NetworkReachability()> source) {
    std::lock_guard lock(Slot().mutex);
    Slot().source = std::move(source);
}

}  // namespace engine
