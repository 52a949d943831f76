#pragma once

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"

namespace lexiburst {

struct IsLeagueFinishedQry {
    // Whether the player's league has run its days by `day`. A league still
    // to be created or already finished (its outcome not yet taken up) is
    // not finished again.
    static bool Execute(const LeaderboardProgressionDataModel& data, const LeaguesConfigDataModel& leagues,
                        const engine::DateTime& day) {
        const auto& league = data.league;
        if (!league || league->leagueCreationPending) return false;
        if (league->pendingLeagueCompletionOutcome != LeagueOutcome::None) return false;
        return day >= league->leagueStartTimeStamp.DateTime().AddDays(static_cast<double>(leagues.daysPerLeague));
    }
};

}  // namespace lexiburst
