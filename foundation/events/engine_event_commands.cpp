#include "foundation/events/engine_event_commands.h"

#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"
#include "meta/lives/calculate_infinite_lives_while_away_cmd.h"
#include "meta/lives/calculate_lives_gained_while_away_cmd.h"
#include "meta/rewards/calculate_timed_rewards_boost_while_away_cmd.h"

namespace lexiburst {

void EngineEventCommands::OnApplicationFocusChanged(bool hasFocus) {
    if (!hasFocus) return;
    CalculateLivesGainedWhileAwayCmd::Execute();
    CalculateInfiniteLivesWhileAwayCmd::Execute();
    CalculateTimedRewardsBoostWhileAwayCmd::Execute();
    SimulateLeaderboardsUpdateCmd::Execute(false);
}

}  // namespace lexiburst
