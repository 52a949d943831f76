#pragma once

#include "engine/core/reset_registry.h"

namespace lexiburst {

// How far the SDK host has come up. Online needs remote configuration
// fetched and applied; offline means the start-up time-out passed first.
enum class ServerInitialisationType : int { None = 0, InitialisedOffline = 1, InitialisedOnline = 2 };

// The host's coming-up status for the whole run: it only moves forwards,
// from None to offline or online, and from offline to online.
struct HostState {
    static inline ServerInitialisationType InitialisationStatus = ServerInitialisationType::None;

    static bool Initialisated() { return InitialisationStatus != ServerInitialisationType::None; }

private:
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { InitialisationStatus = ServerInitialisationType::None; });
};

}  // namespace lexiburst
