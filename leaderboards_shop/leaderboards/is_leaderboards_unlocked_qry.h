#pragma once

#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"

namespace lexiburst {

// Whether the player has opened the leaderboards: they are on and the save
// says they were unlocked.
struct IsLeaderboardsUnlockedQry {
    static bool Execute() {
        if (!LeaderboardsConfigState::IsEnabled()) return false;
        const auto& data = LeaderboardsProgressionService::ProgressionData();
        return data && data->unlocked;
    }
};

}  // namespace lexiburst
