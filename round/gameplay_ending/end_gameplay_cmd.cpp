/*
 * Closes a round: the steps for the reason run first, then the ended flag is set and any waiting
 * end check stopped, then the game is counted and the end announced. Handlers of the final event
 * therefore see a round that is already closed and counted.
 */
#include "round/gameplay_ending/end_gameplay_cmd.h"

#include <string>

#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/gameplay_ending/gameplay_failure_cmds.h"
#include "round/gameplay_ending/gameplay_success_cmds.h"
#include "round/gameplay_ending/leave_gameplay_cmds.h"
#include "meta/progress/inc_games_played_cmd.h"
#include "round/progression/level_progression_service.h"
#include "round/stats/send_game_end_analytics.h"

namespace lexiburst {

void EndGameplayCmd::Execute(GameEndReason reason) {
    engine::Log::Info("[LX-319][EndGameplayCmd] -> gameEndReason: " + std::string(GameEndReasonName(reason)));
    // A round ends once: a restart from the failed panel follows an end
    // already counted.
    const bool alreadyEnded = GameplayEndingState::GameEndTriggered;
    switch (reason) {
        case GameEndReason::Restart: RestartSteps(); break;
        case GameEndReason::Fail: FailureSteps(); break;
        case GameEndReason::Success: SuccessSteps(); break;
        // No steps run for this reason, yet the round is still closed, counted and announced
        // below.
        case GameEndReason::None: break;
    }
    GameplayEndingState::GameplayEnded();
    if (!alreadyEnded) IncGamesPlayedCmd::Execute();
    GameEvents::GameplayEnded.Raise(reason);
}

void EndGameplayCmd::SuccessSteps() {
    engine::Log::Info("Game Success!");
    SendGameEndAnalytics::Execute("success");
    GameplayCompletedCmd::Execute();
    // Comes last because it clears the saved level progression, which the steps before it may
    // still read.
    ResetGameplayProgressionCmd::Execute(true);
}

void EndGameplayCmd::FailureSteps() {
    engine::Log::Info("Game Fail!");
    // Must come before ResetSession(): LevelReviveCmd restores the session from this cache, and
    // after the reset there would be no session left to set aside.
    CacheReviveDataCmd::Execute();
    LevelProgressionState::ResetSession();
    GameplayFailedCmd::Execute();
}

void EndGameplayCmd::RestartSteps() {
    SendGameEndAnalytics::Execute("failed");
    RestartLevelCmd::Execute();
}

void TriggerGameFinishedActionsCmd::Execute(GameEndReason /*reason*/) {
    GameplayEndingState::GameplayEnded();
    IncGamesPlayedCmd::Execute();
}

}  // namespace lexiburst
