/*
 * Checks how a configured starting board, or a saved one, turns into cells, tiles and letters once
 * the level is initialised. Each test first puts its level data in place, then raises
 * LevelInitialised, and afterwards reads the grid through the fixture's helpers. The manager and
 * the generator meet in cellsWaitingForValues: a tile without a letter is listed there, and the
 * board stays hidden while letters are outstanding. Anything a test wants the manager to see, such
 * as constraints, mechanic configs or a saved session, therefore has to be set before the raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/events/game_events.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "tests/mechanics/mechanics_test_helpers.h"
#include "round/constraints/level_constraint_data_model.h"
#include "round/constraints/level_constraints_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/board/manager/board_manager_test_helpers.h"

namespace lexiburst {
namespace {

class BoardManagerStartingBoardTest : public test::BoardSceneTest {
protected:
    // The list is taken by value, so its cells can be moved into the board without touching
    // anything of the caller's. An empty list still gives a starting board, which is not the same
    // as passing SetLevel no board at all.
    static StartingBoardDataModel Board(std::vector<ConfigCellDataModel> cells) {
        StartingBoardDataModel board;
        for (auto& cell : cells) board.board.cells.emplace_back(std::move(cell));
        return board;
    }
};

TEST_F(BoardManagerStartingBoardTest, BuildsTheConfiguredCellsAndLeavesTheRestToTheGenerator) {
    auto outside = ConfigCell(5, 1, "x");
    auto forcedEmpty = ConfigCell(1, 1, "z");
    forcedEmpty.forceNullTileData = true;
    auto locked = ConfigCell(1, 0, "qu");
    locked.locked = true;
    // On this 2 by 2 grid (0,0) and (1,0) get letters, (1,1) is forced empty, (0,1) is not
    // mentioned and (5,1) lies outside. That leaves two cells for the generator, the count
    // expected further down.
    SetLevel(2, 2, Board({ConfigCell(0, 0, "C"), outside, forcedEmpty, locked}));

    GameEvents::LevelInitialised.Raise();

    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "invalid board position in starting grid at row 5, column 1"));
    // The configured "C" arrives in lower case.
    EXPECT_EQ(LetterAt(0, 0), "c");
    EXPECT_EQ(Cell(0, 0)->Data()->tileData->letterData->source, "starting");
    EXPECT_EQ(LetterAt(1, 0), "qu");
    EXPECT_TRUE(Cell(1, 0)->Data()->locked);
    // The forced-empty cell and the unconfigured one get tiles without
    // letters, for the letter search.
    for (auto [row, column] : {std::pair{1, 1}, std::pair{0, 1}}) {
        ASSERT_NE(TileAt(row, column), nullptr);
        EXPECT_EQ(LetterAt(row, column), "");
    }
    EXPECT_EQ(generator->cellsWaitingForValues.size(), 2u);
    ASSERT_NE(generator->CandidateData(), nullptr);
    // Not every letter is there yet: the board stays hidden.
    StepFrames(3);
    EXPECT_FALSE(manager->BoardRevealed());
}

TEST_F(BoardManagerStartingBoardTest, ABannedLetterGivesNoLetter) {
    auto level = SetLevel(1, 2, Board({ConfigCell(0, 0, "Ab"), ConfigCell(0, 1, "C")}));
    level->levelConstraints = std::make_shared<LevelConstraintsConfigDataModel>();
    level->levelConstraints->enabled = true;
    // The first cell holds "Ab" and the ban names "A", so one banned letter inside a longer entry
    // is enough to drop the whole entry, not just that letter.
    level->levelConstraints->constraints["bannedLetters"] = R"({"letters":["A"]})";
    // The state is built from the active level's constraints, so this call has to follow the lines
    // that attach them and precede the raise that fills the board.
    LevelConstraintsState::ConfigureForLevel();
    ASSERT_NE(LevelConstraintsState::Find("bannedLetters"), nullptr);

    GameEvents::LevelInitialised.Raise();

    ASSERT_NE(TileAt(0, 0), nullptr);
    EXPECT_EQ(LetterAt(0, 0), "");
    EXPECT_EQ(LetterAt(0, 1), "c");
}

TEST_F(BoardManagerStartingBoardTest, AnEmptyCellsArrayLeavesTheWholeBoardToTheGenerator) {
    SetLevel(2, 3, Board({}));
    GameEvents::LevelInitialised.Raise();
    EXPECT_EQ(generator->cellsWaitingForValues.size(), 6u);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            ASSERT_NE(TileAt(row, column), nullptr);
            EXPECT_EQ(LetterAt(row, column), "");
        }
    }
}

TEST_F(BoardManagerStartingBoardTest, AResumedBoardSkipsTheFillAndReveals) {
    // The level asks for "z" at (0,0) while the session saved below holds "a" there, so the letter
    // found afterwards tells which board was used.
    SetLevel(1, 3, Board({ConfigCell(0, 0, "z")}));
    auto progression = std::make_shared<LevelProgressionDataModel>();
    progression->sessionLevelProgression = std::make_shared<SessionLevelProgressionDataModel>();
    progression->sessionLevelProgression->board = Board({ConfigCell(0, 0, "a"), ConfigCell(0, 1, "b")});
    LevelProgressionService::ProgressionData()->sessionLevelProgression = progression->sessionLevelProgression;

    GameEvents::LevelInitialised.Raise();

    EXPECT_EQ(LetterAt(0, 0), "a");
    EXPECT_EQ(LetterAt(0, 1), "b");
    // The saved cell without a letter gets no tile, and nothing waits for one.
    EXPECT_EQ(TileAt(0, 2), nullptr);
    EXPECT_TRUE(generator->cellsWaitingForValues.empty());
    ASSERT_NE(generator->CandidateData(), nullptr);
    bool revealed = false;
    // The handler is added after LevelInitialised was raised, so it sees the event only if the
    // reveal completes in a later frame. The limit of 30 keeps a reveal that never comes from
    // hanging the test.
    GameEvents::BoardRevealed.Add([&] { revealed = true; });
    EXPECT_TRUE(StepUntil([&] { return revealed; }, 30));
    EXPECT_TRUE(ShowsFront(0, 0));
    EXPECT_TRUE(ShowsFront(0, 1));
}

TEST_F(BoardManagerStartingBoardTest, AFullyLetteredBoardRevealsAtOnce) {
    SetLevel(1, 2, Board({ConfigCell(0, 0, "a"), ConfigCell(0, 1, "b")}));
    GameEvents::LevelInitialised.Raise();
    EXPECT_TRUE(generator->cellsWaitingForValues.empty());
    EXPECT_TRUE(manager->BoardRevealed());
}

TEST_F(BoardManagerStartingBoardTest, ACellThatTakesNoTileDoesNotHoldBackTheReveal) {
    auto config = std::make_shared<CameraConfigDataModel>();
    config->enabled = true;
    test::UseMechanicConfigs({config});
    auto camera = ConfigCell(0, 1, "b");
    // The cell has the letter "b" as well as the mechanic, so the missing tile comes from the
    // mechanic and not from missing letter data. Such a cell must not be counted as waiting, or
    // the reveal would never start.
    camera.cellMechanics["Camera"] = 1;
    SetLevel(1, 2, Board({ConfigCell(0, 0, "a"), camera}));
    GameEvents::LevelInitialised.Raise();
    EXPECT_EQ(TileAt(0, 1), nullptr);
    EXPECT_TRUE(generator->cellsWaitingForValues.empty());
    EXPECT_TRUE(manager->BoardRevealed());
}

}  // namespace
}  // namespace lexiburst
