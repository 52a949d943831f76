#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// Base of the records that ask the indicator module for one indicator; each
// indicator kind derives its own.
struct IndicatorSpawnDto {
    virtual ~IndicatorSpawnDto() = default;
};

// Requests to the indicator module, which spawns each queued indicator from
// the pool of its kind.
struct IndicatorEvents {
    // The record and the caller's flag (the combo text passes true).
    static inline engine::Event<const std::shared_ptr<IndicatorSpawnDto>&, bool> EnqueueIndicator;

    // Nothing for a missing record.
    static void RaiseEnqueueIndicator(const std::shared_ptr<IndicatorSpawnDto>& spawnData, bool flag = false) {
        if (spawnData) EnqueueIndicator.Raise(spawnData, flag);
    }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { EnqueueIndicator.Clear(); });
};

}  // namespace lexiburst
