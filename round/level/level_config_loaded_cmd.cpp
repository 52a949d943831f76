#include "round/level/level_config_loaded_cmd.h"

#include "board/combo/combo_state.h"
#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/powerups/trigger_game_started_actions_cmd.h"
#include "round/constraints/level_constraints_state.h"
#include "round/difficulty/dynamic_difficulty_state.h"
#include "round/gameplay_ending/reset_before_gameplay_cmd.h"
#include "round/level/level_initialisation_steps.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"
#include "round/progression/chapter_progression_service.h"
#include "round/stats/game_stats.h"
#include "round/stats/send_game_end_analytics.h"

namespace lexiburst {

void LevelConfigLoadedCmd::Execute() {
    TriggerGameStartedCmd::Execute();
    // A fresh round record, so the round's Game_End reports this round alone.
    GameStats::Reset();
    SendGameEndAnalytics::ResetForNewRound();
    ConfigureForLevel();
    GameEvents::LevelConfigLoaded.Raise();
    GameEvents::LevelInitialisationStepComplete.Raise(std::string(LevelInitialisationSteps::LevelConfigLoaded));
}

void LevelConfigLoadedCmd::ConfigureForLevel() {
    ChapterProgressionService::CreateLevelEncounteredData(LevelState::ActiveLevelIndex);
    DynamicDifficultyState::ConfigureForLevel();
    LevelMovesState::ConfigureForLevel();
    LevelConstraintsState::ConfigureForLevel();
    ComboState::ConfigureForLevel();
    LevelMissionState::ConfigureForLevel();
}

void TriggerGameStartedCmd::Execute() {
    // The first level taken over from the tutorial goes on from the
    // tutorial's last word, which was played against its missions and
    // moves: the word and its points stay in the level's score.
    const bool fromTutorial =
        GameState::GetGameMode() == GameMode::Level && GameState::PreviousGameMode() == GameMode::Tutorial;
    const int carriedScore = fromTutorial ? LevelScoreState::CurrentScore() : 0;
    LevelScoreState::PlayedWordList carriedWords;
    if (fromTutorial) {
        for (const auto& word : LevelScoreState::PlayedWords())
            if (word) carriedWords.push_back(word->Copy());
        // Marked as the round's own words, so the reset keeps them.
        LevelScoreState::ClearAndAddPlayedWords(carriedWords);
    }
    ResetBeforeGameplayCmd::Execute();
    if (fromTutorial) {
        LevelScoreState::RestoreScore(carriedScore);
        for (const auto& word : LevelScoreState::PlayedWords()) {
            LevelScoreState::CheckHighestScoreWord(word->word, word->FinalScore, word->wordScore);
            LevelScoreState::CheckLongestWord(word->word);
        }
    }
    TriggerGameStartedActionsCmd::Execute();
}

}  // namespace lexiburst
