/*
 * Waits for the first finished word after being enabled, then gathers the level, round and player
 * values into a start event and hands it to SendGameStartEvent. The subscription is the only
 * state: while it is held, the event is still due.
 */
#include "host_bridge/analytics/trigger_game_start_ctrl.h"

#include <cstddef>

#include "board/events/game_events.h"
#include "host_bridge/analytics/send_game_start_event.h"
#include "meta/levels/chapters_state.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/level/level_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

void TriggerGameStartCtrl::OnEnable() {
    _playedWordFinished = GameEvents::PlayedWordFinished.Add([this](const auto&) { OnPlayedWordFinished(); });
}

// The callback captures this object, so the subscription must not outlive the enabled time.
void TriggerGameStartCtrl::OnDisable() { _playedWordFinished.Reset(); }

void TriggerGameStartCtrl::OnPlayedWordFinished() {
    // Dropped before anything else, so neither a later word nor one finished during the steps
    // below can send a second event.
    _playedWordFinished.Reset();
    // A first word that ended the round finds its session already let go of;
    // making a new one would leave a saved round behind that nobody plays.
    if (!GameplayEndingState::GameEndTriggered) EnsureLevelSessionExistsCmd::Execute();

    const int index = LevelState::ActiveLevelIndex;
    const auto& levels = ChaptersState::RawLevelsData;
    // A level outside the chapter's list sends no event, and as the subscription is already gone,
    // later words do not try again.
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) return;
    const auto& entry = levels[static_cast<std::size_t>(index)];
    if (!entry) return;

    WordGame_GameStartEvent gameStart;
    gameStart.chapter_set_id = ChaptersState::CurrentChapterId;
    gameStart.level_bank_id = entry->BankId;
    gameStart.level_id = entry->LevelLayoutId;
    gameStart.level = entry->Number;
    // Asked for after the session step above, so a session made there is already in place.
    gameStart.game_round_id = GetGameRoundIdQry::Execute();
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    gameStart.game_round_ordinal = stats ? stats->gamesPlayed : 0;
    SendGameStartEvent::Execute(gameStart);
}

}  // namespace lexiburst
