#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "presentation/indicators/base_indicator_spawn_dto.h"

namespace lexiburst {

// Requests to the scene's indicator queue. A request raised while no queue
// listens is lost: raising an event without handlers does nothing.
struct IndicatorEvents {
    using SpawnData = std::shared_ptr<BaseIndicatorSpawnDto>;

    // A record and its priority: higher leaves first; below 0 waits behind
    // every non-negative one.
    static inline engine::Event<const SpawnData&, int> enqueueIndicator;
    // Records queued in their order, all at one priority.
    static inline engine::Event<const std::vector<SpawnData>&, int> enqueueIndicatorBatch;
    // Empties the queue; indicators already on screen carry on.
    static inline engine::Event<> clearAllIndicators;

    static void RaiseEnqueueIndicator(const SpawnData& spawnData, int priority = 0) {
        enqueueIndicator.Raise(spawnData, priority);
    }
    static void RaiseEnqueueIndicatorBatch(const std::vector<SpawnData>& spawnData, int priority = 0) {
        enqueueIndicatorBatch.Raise(spawnData, priority);
    }
    static void RaiseClearAllIndicators() {
        clearAllIndicators.Raise();
    }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        enqueueIndicator.Clear();
        enqueueIndicatorBatch.Clear();
        clearAllIndicators.Clear();
    });
};

}  // namespace lexiburst
