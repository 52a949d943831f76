/*
 * Reopens a failed round: the set-aside session returns, the pending life loss is cancelled, and
 * the extra moves and the revive are recorded before listeners hear of it.
 */
#include "round/gameplay_ending/level_revive_cmd.h"

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "foundation/start_up/game_state.h"
#include "meta/lives/player_lives_progression_service.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

void LevelReviveCmd::Execute(int movesGiven) {
    const auto mode = GameState::GetGameMode();
    if (mode == GameMode::Level || mode == GameMode::CustomLevel)
        ChapterProgressionState::ModifyLevelAttempts(LevelState::ActiveLevelIndex, -1);
    // Cleared ahead of Save() below, since the level in progress is not saved while this is true.
    GameplayEndingState::GameEndTriggered = false;
    const auto& data = LevelProgressionService::ProgressionData();
    if (auto& cached = ReviveState::CachedReviveSessionLevelProgression) {
        data->sessionLevelProgression = std::move(cached);
        // Emptied so that one failure's session cannot be restored twice.
        cached = nullptr;
    }
    // Follows the restore, so the count lands on the session brought back.
    if (data->sessionLevelProgression) ++data->sessionLevelProgression->sessionRevives;
    PlayerLivesProgressionService::ProgressionData()->pendingLifeLossFromLevel = false;
    PlayerLivesProgressionService::ProgressionService().MarkSaveDirty();
    // Comes before Save(), so the moves given are part of what is saved.
    LevelMovesState::ModifyMoves(movesGiven);
    ++data->revives;
    LevelProgressionState::Save();
    LevelProgressionService::ProgressionService().MarkSaveDirty();
    GameEvents::Revived.Raise();
}

}  // namespace lexiburst
