#include <memory>

#include <gtest/gtest.h>

#include "board/combo/combo_state.h"
#include "board/moves/level_moves_state.h"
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
    EXPECT_EQ(ComboState::CurrentConfig, config->comboConfig);
}

}  // namespace
}  // namespace lexiburst
