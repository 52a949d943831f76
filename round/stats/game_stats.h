#pragma once

#include <map>
#include <string>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// What the current round has done, beyond its score and moves: written by the
// combo, the powerups and the rewarded revive, read by the game-end record.
struct RoundStatsData {
    // Rewarded videos watched to continue the round.
    int playOnUsedCount = 0;
    int longestWord = 0;
    int starsCollected = 0;
    int maxCombo = 0;

    const std::map<std::string, int>& PowerUpsUsedDic() const { return _powerUpsUsedDic; }
    std::map<std::string, int>& PowerUpsUsedDic() { return _powerUpsUsedDic; }

private:
    std::map<std::string, int> _powerUpsUsedDic;
};

struct GameStats {
    // Always there, so its writers never test for it.
    static inline ::lexiburst::RoundStatsData RoundStatsData;

    // A fresh record; runs at each level start, so one round's figures never
    // reach the next round's record.
    static void Reset() { RoundStatsData = {}; }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Reset(); });
};

// The round's count of a powerup grows by one.
struct IncPowerUpUsedCountCmd {
    static void Execute(const std::string& powerUpId) { ++GameStats::RoundStatsData.PowerUpsUsedDic()[powerUpId]; }
};

}  // namespace lexiburst
