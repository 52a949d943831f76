/*
 * Checks how the cells of a played word turn into points and multipliers. Letters are summed over
 * the path and the extra cells, leaving out those that a mechanic keeps from scoring. Multipliers
 * are collated from the same cells: within a cell they add up, from cell to cell they multiply.
 * The scoring command does both, and the separate commands are tested on their own as well.
 * Multipliers depend on the mechanic configuration and on the level, so tests configure both
 * first.
 */
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/scoring/calculate_played_word_score_cmd.h"
#include "board/scoring/calculate_score_from_cells_cmd.h"
#include "board/scoring/collate_multipliers_from_played_word_cmd.h"
#include "mechanics/model/mechanic_components.h"
#include "tests/board/board_test_helpers.h"
#include "tests/board/scoring_test_helpers.h"

namespace lexiburst {
namespace {

using test::ConfigureMultipliers;
using test::MechanicWith;
using test::ScoredCell;

using PreventScore = PreventClearScoreMechanicComponent;

// Each row builds its cells in a function, so every case gets fresh objects that no other row has
// changed.
TEST(CalculateScoreFromCellsCmdTest, SumsTheLettersThatScore) {
    const struct {
        const char* name;
        std::function<TileCellDataList()> cells;
        int expected;
    } cases[] = {
        {"no cells", [] { return TileCellDataList{}; }, 0},
        {"letters add up", [] { return TileCellDataList{ScoredCell("q", 10), ScoredCell("u", 1)}; }, 11},
        {"missing cells, empty cells and tiles without letters add nothing",
         [] {
             auto empty = std::make_shared<TileCellData>();
             // Differs from the empty cell in having a tile, but one without a letter. Both must
             // be passed over without a failure.
             auto blank = std::make_shared<TileCellData>();
             blank->SetTileData(std::make_shared<TileData>());
             return TileCellDataList{nullptr, empty, blank, ScoredCell("k", 5)};
         },
         5},
        {"a prevent-clear-score tile adds nothing",
         [] {
             auto cell = ScoredCell("z", 10);
             cell->tileData->tileMechanics().Add(MechanicWith<PreventScore>(MechanicType::Box));
             return TileCellDataList{cell, ScoredCell("a", 1)};
         },
         1},
        {"a prevent-clear-score cell adds nothing",
         [] {
             // The mechanic sits on the cell here and on the tile in the case before; either place
             // is enough to stop the letter from scoring.
             auto cell = ScoredCell("z", 10);
             cell->cellMechanics().Add(MechanicWith<PreventScore>(MechanicType::Ice));
             return TileCellDataList{cell, ScoredCell("a", 1)};
         },
         1},
        {"a spent prevent-clear-score mechanic no longer prevents",
         [] {
             auto cell = ScoredCell("z", 10);
             // The 0 marks the mechanic as used up. It is still attached to the tile, so its
             // presence alone must not block the 10 points.
             cell->tileData->tileMechanics().Add(MechanicWith<PreventScore>(MechanicType::Box, 0));
             return TileCellDataList{cell};
         },
         10},
    };
    for (const auto& c : cases) EXPECT_EQ(CalculateScoreFromCellsCmd::Execute(c.cells()), c.expected) << c.name;
}

// The path scores 10 + 1 = 11, and the extra cells bring the total to 11 + 5 + 1 = 17. The path
// multiplies by 2, and the tile multiplier of 3 on an extra cell raises only the total, to 2 x 3 =
// 6.
TEST(CalculatePlayedWordScoreCmdTest, PathAndExtraCellsScoreSeparately) {
    ConfigureMultipliers(true, true);
    auto word = std::make_shared<PlayedWordDataModel>();
    word->word = "zap";
    auto prevented = ScoredCell("p", 3);
    prevented->tileData->tileMechanics().Add(MechanicWith<PreventScore>(MechanicType::Box));
    word->wordPath = {ScoredCell("z", 10, 2), ScoredCell("a", 1), prevented};
    word->extraClearedCells = {ScoredCell("k", 5, 0, 3), ScoredCell("e", 1)};

    CalculatePlayedWordScoreCmd::Execute(word);

    EXPECT_EQ(word->wordScore, 11);  // the prevented tile still forms the word, but scores nothing
    EXPECT_EQ(word->score, 17);
    EXPECT_EQ(word->wordMultiplier, 2);
    EXPECT_EQ(word->multiplier, 6);
    EXPECT_EQ(word->word, "zap");
}

// Extra cells alone are not enough: without a path neither command writes anything. The preset 7
// would show an overwrite, and the multipliers keep their initial 0 rather than becoming 1.
TEST(CalculatePlayedWordScoreCmdTest, AWordWithoutPathCellsIsLeftAsItIs) {
    ConfigureMultipliers(true, true);
    auto word = std::make_shared<PlayedWordDataModel>();
    word->extraClearedCells = {ScoredCell("k", 5, 3)};
    word->wordScore = 7;
    CalculatePlayedWordScoreCmd::Execute(word);
    CollateMultipliersFromPlayedWordCmd::Execute(word);
    EXPECT_EQ(word->wordScore, 7);
    EXPECT_EQ(word->score, 0);
    EXPECT_EQ(word->wordMultiplier, 0);
    EXPECT_EQ(word->multiplier, 0);

    CalculatePlayedWordScoreCmd::Execute(nullptr);  // nothing happens
    CollateMultipliersFromPlayedWordCmd::Execute(nullptr);
}

// One row of the multiplier table. The setup and the cells are functions, so they run only when
// the row's turn comes, after the shared state has been cleared.
struct MultiplierCase {
    const char* name;
    std::function<void()> configure;
    std::function<TileCellDataList()> path;
    std::function<TileCellDataList()> extras;
    int wordMultiplier;
    int multiplier;
};

// The multipliers of one cell and its tile are added, 2 + 3 = 5, and each cell's sum is one
// factor. Sums below 1 count as 1: -4 on its own, and 3 - 3 = 0. In the row with extra cells the
// path gives 2 x 3 = 6 and the extra x4 makes 24, while the null cell and the one without a
// multiplier change nothing.
TEST(CollateMultipliersFromPlayedWordCmdTest, MultiplierTable) {
    const auto on = [] { ConfigureMultipliers(true, true); };
    const auto none = [] { return TileCellDataList{}; };
    const MultiplierCase cases[] = {
        {"a x2 cell with a x3 tile contributes 5", on, [] { return TileCellDataList{ScoredCell("a", 1, 2, 3)}; },
         none, 5, 5},
        {"a contribution of 1 multiplies by 1", on,
         [] { return TileCellDataList{ScoredCell("a", 1, 1), ScoredCell("b", 3, 0, 1)}; }, none, 1, 1},
        {"contributions below 1 multiply by 1", on,
         [] { return TileCellDataList{ScoredCell("a", 1, -4), ScoredCell("b", 3, 3, -3)}; }, none, 1, 1},
        {"the path multiplies, the extra cells carry it on", on,
         [] { return TileCellDataList{ScoredCell("a", 1, 2), nullptr, ScoredCell("b", 3, 0, 3)}; },
         [] { return TileCellDataList{ScoredCell("c", 3, 4), ScoredCell("d", 2)}; }, 6, 24},
        {"no multiplier configuration", [] {}, [] { return TileCellDataList{ScoredCell("a", 1, 2, 3)}; }, none, 1,
         1},
        {"the configuration is disabled", [] { ConfigureMultipliers(false, true); },
         [] { return TileCellDataList{ScoredCell("a", 1, 2, 3)}; }, none, 1, 1},
        {"the level does not enable multipliers", [] { ConfigureMultipliers(true, false); },
         [] { return TileCellDataList{ScoredCell("a", 1, 2, 3)}; }, none, 1, 1},
        {"a huge product saturates instead of wrapping", on,
         [] {
             TileCellDataList cells;
             // Forty factors of 10 go far beyond the range of int. The path stops at the maximum,
             // and the extra x4 must leave it there rather than overflow.
             for (int i = 0; i < 40; ++i) cells.push_back(ScoredCell("a", 1, 10));
             return cells;
         },
         [] { return TileCellDataList{ScoredCell("c", 3, 4)}; }, std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        // Configuration is static and would leak from one row into the next. The row without any
        // configuration relies on this, as its own setup does nothing.
        MechanicsConfigState::mechanicsConfig = nullptr;
        test::EnableMechanicsForLevel({});
        c.configure();
        auto word = std::make_shared<PlayedWordDataModel>();
        word->wordPath = c.path();
        word->extraClearedCells = c.extras();
        CollateMultipliersFromPlayedWordCmd::Execute(word);
        EXPECT_EQ(word->wordMultiplier, c.wordMultiplier) << c.name;
        EXPECT_EQ(word->multiplier, c.multiplier) << c.name;
    }
}

}  // namespace
}  // namespace lexiburst
