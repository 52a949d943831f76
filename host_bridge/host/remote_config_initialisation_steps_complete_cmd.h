#pragma once

#include "meta/rewards/calculate_timed_rewards_boost_while_away_cmd.h"

namespace lexiburst {

// Runs once remote configuration has reached every config controller: the
// timed reward boost may have run out while the app was closed.
struct RemoteConfigInitialisationStepsCompleteCmd {
    static void Execute() { CalculateTimedRewardsBoostWhileAwayCmd::Execute(); }
};

}  // namespace lexiburst
