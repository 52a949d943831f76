#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

struct EconomyEvents {
    // A currency was added or spent; raised inside the command that did it.
    static inline engine::Event<> CurrencyModified;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { CurrencyModified.Clear(); });
};

}  // namespace lexiburst
