/*
 * Checks how the start of a level sets up the static state of a round: moves, constraints, combo
 * config, score and played words. Each test first puts a level or a game mode into that state,
 * then runs the command, which takes no arguments, and reads the outcome back from the state
 * classes. The score test also depends on the mode that was set before the current one, so the
 * order of its SetGameMode calls is part of its setup.
 */
#include <memory>

#include <gtest/gtest.h>

#include "board/combo/combo_state.h"
#include "board/moves/level_moves_state.h"
#include "board/model/played_word_data_model.h"
#include "board/scoring/level_score_state.h"
#include "foundation/start_up/game_state.h"
#include "round/constraints/level_constraints_state.h"
#include "round/level/level_config_loaded_cmd.h"
#include "round/level/level_state.h"
#include "tests/board/use_word_game_config.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class LevelConfigLoadedCmdTest : public test::EngineTest {};

TEST_F(LevelConfigLoadedCmdTest, ALoadedLevelConfiguresItsMovesConstraintsAndCombo) {
    auto level = std::make_shared<LevelDataModel>();
    level->maxMoves = 12;
    level->levelConstraints = std::make_shared<LevelConstraintsConfigDataModel>();
    level->levelConstraints->enabled = true;
    level->levelConstraints->constraints = {{"bannedLetters", R"({"letters": ["q"]})"}};
    LevelState::SetActiveLevel(level);
    GameState::SetGameMode(GameMode::Level);
    auto config = std::make_shared<WordGameConfigDataModel>();
    config->comboConfig = std::make_shared<ComboConfigDataModel>();
    test::UseWordGameConfig(config);

    LevelConfigLoadedCmd::ConfigureForLevel();

    EXPECT_EQ(LevelMovesState::MovesRemaining(), 12);
    EXPECT_TRUE(LevelConstraintsState::Enabled);
    EXPECT_NE(LevelConstraintsState::Find("bannedLetters"), nullptr);
    // Compares pointers: the combo state shares the config's own object.
    EXPECT_EQ(ComboState::CurrentConfig, config->comboConfig);
}

// The tutorial's last word is played against the first level's missions and
// moves: the level taken over from the tutorial keeps its points and the
// word; any other start of a level begins from nothing.
TEST_F(LevelConfigLoadedCmdTest, OnlyTheLevelTakenOverFromTheTutorialKeepsTheWordsPlayedBeforeIt) {
    struct Case {
        GameMode before;
        int score;
        std::size_t words;
    };
    for (const Case& c : {Case{GameMode::Tutorial, 7, 1}, Case{GameMode::Level, 0, 0}}) {
        // Setting Level twice makes the previous mode Level as well, so the start that follows
        // clears whatever the case before left in the score state.
        GameState::SetGameMode(GameMode::Level);
        GameState::SetGameMode(GameMode::Level);
        TriggerGameStartedCmd::Execute();
        // This mode becomes the previous one once Level is set again below. After Tutorial the 7
        // points and the one word survive the start; after Level both are gone.
        GameState::SetGameMode(c.before);
        auto word = std::make_shared<PlayedWordDataModel>();
        word->word = "burst";
        word->FinalScore = 7;
        LevelScoreState::PlayWord(word);
        GameState::SetGameMode(GameMode::Level);

        TriggerGameStartedCmd::Execute();

        EXPECT_EQ(LevelScoreState::CurrentScore(), c.score);
        EXPECT_EQ(LevelScoreState::PlayedWords().size(), c.words);
        EXPECT_EQ(LevelScoreState::LongestWord(), c.words ? "burst" : "");
        // What was kept is kept once: a restart begins afresh.
        GameState::SetGameMode(GameMode::Level);
        // Level has now been set twice in a row, so the previous mode is no longer Tutorial.
        TriggerGameStartedCmd::Execute();
        EXPECT_EQ(LevelScoreState::CurrentScore(), 0);
        EXPECT_TRUE(LevelScoreState::PlayedWords().empty());
    }
}

}  // namespace
}  // namespace lexiburst
