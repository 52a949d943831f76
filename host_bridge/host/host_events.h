#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// What the SDK host tells the game about its coming up: built, then up
// online (remote configuration fetched) or offline (the time-out passed).
struct HostEvents {
    static inline engine::Event<> HostBuilt;
    static inline engine::Event<> OnHostInitialisedOnline;
    static inline engine::Event<> OnHostInitialisedOffline;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        HostBuilt.Clear();
        OnHostInitialisedOnline.Clear();
        OnHostInitialisedOffline.Clear();
    });
};

}  // namespace lexiburst
