/*
 * Checks the order, timing and final event of revealing and hiding a board. Most tests build a 2 ×
 * 2 board, put it back to its hidden state and then step frames by chosen times to see which tiles
 * show their front. BoardRevealed is counted to tell a finished reveal from one still running or
 * refused.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "board/events/game_events.h"
#include "tests/board/manager/board_manager_test_helpers.h"

namespace lexiburst {
namespace {

class BoardManagerRevealTest : public test::BoardSceneTest {
protected:
    // A 2 × 2 board with every letter set, still hidden.
    void BuildHiddenBoard() {
        std::vector<ConfigCellDataModel> cells;
        for (const auto& [row, column, letter] :
             {std::tuple{0, 0, "a"}, std::tuple{0, 1, "b"}, std::tuple{1, 0, "c"}, std::tuple{1, 1, "d"}})
            cells.push_back(ConfigCell(row, column, letter));
        StartingBoardDataModel board;
        for (auto& cell : cells) board.board.cells.emplace_back(std::move(cell));
        SetLevel(2, 2, board);
        manager->OnGameplayInitialised();
        // The full board reveals itself; take it back to hidden for the test.
        manager->StopAllRoutines();
        // Without this the board would still count as revealed, and a reveal without force would
        // do nothing.
        manager->SetBoardRevealedStatus(false);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) TileAt(row, column)->SetTileToBackFace();
        // Added last, so that the reveal during setup is not counted.
        GameEvents::BoardRevealed.Add([this] { ++revealedEvents; });
    }

    // Lists the faces row by row, whatever the order in which they flipped; the expected lists
    // must be sorted the same way.
    std::vector<std::pair<int, int>> FrontFaces() const {
        std::vector<std::pair<int, int>> faces;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                if (ShowsFront(row, column)) faces.emplace_back(row, column);
        return faces;
    }

    int revealedEvents = 0;
};

TEST_F(BoardManagerRevealTest, FlipsBottomUpWithTheDelayPerFlip) {
    BuildHiddenBoard();
    manager->RevealBoard(true, false);
    EXPECT_TRUE(manager->BoardRevealed());
    EXPECT_TRUE(FrontFaces().empty());

    // One frame first, then one flip every 0.1 / (2 + 2) = 0.025 s.
    StepFrame(0.001);
    EXPECT_EQ(FrontFaces(), (std::vector<std::pair<int, int>>{{1, 0}}));
    // 0.02 s is short of the 0.025 s delay, so nothing flips; the next 0.006 s brings the sum to
    // 0.026 s and turns the second tile.
    StepFrame(0.02);
    EXPECT_EQ(FrontFaces().size(), 1u);
    StepFrame(0.006);
    EXPECT_EQ(FrontFaces(), (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
    StepFrame(0.026);
    EXPECT_EQ(FrontFaces(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(revealedEvents, 0);
    StepFrame(0.026);
    EXPECT_EQ(FrontFaces().size(), 4u);
    // The event comes one more delay after the last flip, not together with it.
    StepFrame(0.026);
    EXPECT_EQ(revealedEvents, 1);
}

TEST_F(BoardManagerRevealTest, WithoutDelayEveryTileFlipsInOneFrame) {
    BuildHiddenBoard();
    manager->RevealBoard(false, false);
    StepFrame(0.001);
    EXPECT_EQ(FrontFaces().size(), 4u);
    EXPECT_EQ(revealedEvents, 1);
}

TEST_F(BoardManagerRevealTest, ASecondRevealWithoutForceDoesNothing) {
    BuildHiddenBoard();
    manager->RevealBoard(false, false);
    StepFrame();
    ASSERT_EQ(revealedEvents, 1);
    manager->RevealBoard(false, false);
    StepFrames(3);
    EXPECT_EQ(revealedEvents, 1);
    // With force set, a board that is already revealed goes through the reveal again and raises
    // the event a second time.
    manager->RevealBoard(false, true);
    StepFrames(3);
    EXPECT_EQ(revealedEvents, 2);
}

TEST_F(BoardManagerRevealTest, AnEmptyBoardStillRaisesTheEvent) {
    // BuildHiddenBoard is not called here, so the test adds its own listener and the manager has
    // no tiles to flip.
    GameEvents::BoardRevealed.Add([this] { ++revealedEvents; });
    manager->RevealBoard(true, false);
    StepFrames(2);
    EXPECT_EQ(revealedEvents, 1);
}

TEST_F(BoardManagerRevealTest, HideTurnsEveryTileBack) {
    BuildHiddenBoard();
    manager->RevealBoard(false, false);
    StepFrame();
    manager->HideBoard();
    EXPECT_FALSE(manager->BoardRevealed());
    // The status changes at once, but turning the tiles back takes time, for which these steps
    // allow 0.3 s.
    StepFrames(10, 0.03);
    EXPECT_TRUE(FrontFaces().empty());
}

}  // namespace
}  // namespace lexiburst
