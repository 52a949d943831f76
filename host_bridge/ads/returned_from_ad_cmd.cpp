/*
 * Restarts four timers in turn; both ad commands call it from Completed, before the caller's
 * callback, which so finds the timers already restarted.
 */
#include "host_bridge/ads/returned_from_ad_cmd.h"

#include "leaderboards_shop/leaderboards/leaderboards_timer_commands.h"
#include "meta/lives/player_infinite_lives_cmds.h"
#include "meta/lives/player_lives_timer_commands.h"
#include "meta/rewards/rewards_boost_timer_commands.h"

namespace lexiburst {

void ReturnedFromAdCmd::Execute() {
    PlayerLivesTimerCommands::RestartTimer();
    PlayerInfiniteLivesTimerCommands::RestartTimer();
    RewardsBoostTimerCommands::RestartTimer();
    LeaderboardsTimerCommands::RestartTimer();
}

}  // namespace lexiburst
