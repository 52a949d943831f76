/*
 * Checks how many letters a set of cells would contribute to missions if cleared, on a board taken
 * through the game's own reveal events. GetContributionFromCells uses the position of a given cell
 * to read the letter from the board, then counts each character of it.
 */
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "round/missions/calculate_played_word_potential_mission_contribution_cmd.h"
#include "tests/board/hints/hints_scene_helpers.h"

namespace lexiburst {
namespace {

using Counts = std::map<std::string, int>;

// A revealed board of known letters.
class MissionBoardContributionTest : public test::HintsSceneTest {
protected:
    // The board is set before LevelConfigLoaded, and both events come before the reveal, which may
    // take some frames; the wait ends after 600 steps at most.
    void Reveal(const std::vector<std::string>& rows) {
        SetBoard(rows);
        bool revealed = false;
        const auto token = GameEvents::BoardRevealed.Add([&] { revealed = true; });
        GameEvents::LevelConfigLoaded.Raise();
        GameEvents::LevelInitialised.Raise();
        ASSERT_TRUE(StepUntil([&] { return revealed; }, 600));
        GameEvents::BoardRevealed.Remove(token);
    }
};

TEST_F(MissionBoardContributionTest, CellsCountEachCharacterOfTheirTilesOnTheBoardAndNothingThatWouldNotClear) {
    SetWords({"aqua"});
    Reveal({"aqua"});
    // Letters as the board holds them, whatever the record says.
    auto aTile = Cell(0, 0)->Data()->Clone();
    // Only the clone says z; the first and last cells still hold a on the board, so a counts 2 and
    // z does not appear.
    aTile->tileData->letterData->letter = "z";
    EXPECT_EQ(CalculatePlayedWordPotentialMissionContributionCmd::GetContributionFromCells(
                  {aTile, Cell(0, 1)->Data(), Cell(0, 3)->Data()}),
              (Counts{{"a", 2}, {"q", 1}}));

    Cell(0, 1)->Data()->tileData->letterData->letter = "qu";  // a tile of two letters counts both
    Cell(0, 3)->Data()->locked = true;                        // a locked cell would not clear
    auto offTheBoard = Cell(0, 0)->Data()->Clone();
    offTheBoard->SetPosition(5, 5);
    // The first cell gives a and the second q and u; the locked a, the clone at (5, 5) outside
    // this one-row board and the null add nothing.
    EXPECT_EQ(CalculatePlayedWordPotentialMissionContributionCmd::GetContributionFromCells(
                  {Cell(0, 0)->Data(), Cell(0, 1)->Data(), Cell(0, 3)->Data(), offTheBoard, nullptr}),
              (Counts{{"a", 1}, {"q", 1}, {"u", 1}}));
}

}  // namespace
}  // namespace lexiburst
