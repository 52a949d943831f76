#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wordgrid/gravity/column_gravity.h"

namespace lexiburst {
namespace {

// One column, top to bottom: '.' an empty cell, 'a' a tile, ' ' no cell,
// 'i' an immobile cell with a tile, 'b' an immobile cell that blocks falling
// tiles, 'n' a cell that never takes a tile.
std::vector<ColumnGravityCell> Column(const std::string& cells) {
    std::vector<ColumnGravityCell> column;
    for (const char c : cells) {
        ColumnGravityCell cell;
        cell.exists = c != ' ';
        cell.immobile = c == 'i' || c == 'b';
        cell.blocksFallingTiles = c == 'b';
        cell.takesTiles = c != 'n';
        cell.hasTile = c == 'a' || c == 'i' || c == 'b';
        column.push_back(cell);
    }
    return column;
}

// The column after the falls, in the same letters.
std::string Applied(const std::string& cells) {
    std::string result = cells;
    for (const TileFall& fall : ColumnTileFalls(Column(cells))) {
        EXPECT_GT(fall.toRow, fall.fromRow) << cells;
        EXPECT_EQ(result[fall.toRow], '.') << cells << ": a tile falls onto a free cell";
        result[fall.toRow] = 'a';
        result[fall.fromRow] = '.';
    }
    return result;
}

struct Case {
    const char* name;
    const char* before;
    const char* after;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ColumnGravityTest : public testing::TestWithParam<Case> {};

TEST_P(ColumnGravityTest, TilesFallToTheLowestFreeTarget) {
    EXPECT_EQ(Applied(GetParam().before), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Columns, ColumnGravityTest,
                         testing::Values(Case{"Settled", "..aa", "..aa"}, Case{"Gaps", "a.a.", "..aa"},
                                         Case{"PastAnImmobileCell", "a.i.", "..ia"},
                                         Case{"AboveABlockingCell", "a.b.", ".ab."},
                                         Case{"AboveACellThatTakesNoTile", "a.n", ".an"},
                                         Case{"PastAMissingCell", "a. ", ".a "},
                                         Case{"Empty", "", ""}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexiburst
