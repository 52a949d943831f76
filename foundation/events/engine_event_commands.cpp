#include "foundation/events/engine_event_commands.h"

#include "foundation/activity/player_activity_state.h"
#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"
#include "meta/lives/calculate_infinite_lives_while_away_cmd.h"
#include "meta/lives/calculate_lives_gained_while_away_cmd.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_notification_state.h"
#include "meta/rewards/calculate_timed_rewards_boost_while_away_cmd.h"

namespace lexiburst {

void EngineEventCommands::OnApplicationFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        // Leaving with a life on its way: the player hears when it is back.
        // The reminder of an earlier absence is taken back first.
        if (PlayerActivityState::HasTimer(PlayerLivesConstants::PlayerLivesTimerKey)) {
            PlayerLivesNotificationState::CancelLocalNotification();
            PlayerLivesNotificationState::ScheduleLocalNotification();
        }
        return;
    }
    CalculateLivesGainedWhileAwayCmd::Execute();
    CalculateInfiniteLivesWhileAwayCmd::Execute();
    CalculateTimedRewardsBoostWhileAwayCmd::Execute();
    SimulateLeaderboardsUpdateCmd::Execute(false);
}

}  // namespace lexiburst
