#pragma once

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The current round's statistics, as far as the board writes them. The
// round flow adds the rest and resets them when a round starts.
struct RoundStatsDataModel {
    // The round's highest combo.
    int maxCombo = 0;
};

struct GameStats {
    static inline RoundStatsDataModel RoundStatsData;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { RoundStatsData = {}; });
};

}  // namespace lexiburst
