#pragma once

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"

namespace lexiburst {

struct IsMonthlyLeaderboardFinishedQry {
    // Whether `day` lies outside the calendar month of the saved monthly
    // leaderboard (another month, or the same month of another year).
    static bool Execute(const LeaderboardProgressionDataModel& data, const engine::DateTime& day);
};

}  // namespace lexiburst
