#include "leaderboards_shop/leaderboards/finish_league_cmd.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_timer_commands.h"
#include "leaderboards_shop/leaderboards/try_unlock_leaderboards_cmd.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

namespace {

int TotalLevelProgress() {
    const auto& chapters = ChapterProgressionService::ProgressionData();
    return chapters ? chapters->totalLevelProgress : 0;
}

}  // namespace

void TryUnlockLeaderboardsCmd::Execute() {
    // Decided on the model the write lands on, after any run in progress.
    LeaderboardsSimulationState::WhenIdle([] {
        const auto& config = LeaderboardsConfigState::Config();
        const auto& data = LeaderboardsProgressionService::ProgressionData();
        if (!LeaderboardsConfigState::IsEnabled() || !data || data->unlocked) return;
        if (TotalLevelProgress() + 1 >= config->unlockLevel) UnlockLeaderboardsCmd::Execute();
    });
}

void UnlockLeaderboardsCmd::Execute() {
    LeaderboardsSimulationState::WhenIdle([] {
        const auto& config = LeaderboardsConfigState::Config();
        const auto& data = LeaderboardsProgressionService::ProgressionData();
        if (!config || !data) return;
        data->unlocked = true;
        data->seenUnlock = false;
        // The first league is made here once: one league started, one start
        // event, and no bot left holding the record of a league that never ran.
        const LeaderboardsSimulationContext context = LeaderboardsSimulationState::MainThreadContext(*data, *config);
        InitialiseLeaguesCmd::Execute(context);
        data->randomState = LeaderboardsSimulationState::SimulationRandom().Save();
        // The new league's countdown runs from now, not from the next run.
        LeaderboardsTimerCommands::RestartTimer();
        LeaderboardsProgressionService::ProgressionService().MarkSaveDirty(true);
    });
}

}  // namespace lexiburst
