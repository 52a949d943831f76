#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "round/progression/level_progression_data_model.h"

namespace lexiburst {

// What a failed round sets aside so that a revive can bring it back.
struct ReviveState {
    // The saved level in progress as it stood at the failure, or nullptr.
    // It is not saved while it waits.
    static inline std::shared_ptr<SessionLevelProgressionDataModel> CachedReviveSessionLevelProgression;

    static void ResetBeforeGameplay() { CachedReviveSessionLevelProgression = nullptr; }
    static void ResetAfterGameplay() { CachedReviveSessionLevelProgression = nullptr; }

private:
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { CachedReviveSessionLevelProgression = nullptr; });
};

}  // namespace lexiburst
