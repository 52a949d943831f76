/*
 * Tests how a board becomes a saved snapshot and survives a trip through JSON text. The fixture
 * fills a sparse map of cells keyed by row and column, and Snapshot gives the query a lookup over
 * it that answers null where the map has no entry. The result is a flat list laid out row by row,
 * so with 3 columns the cell at (1, 2) is entry 1 * 3 + 2 = 5.
 */
#include <map>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "board/model/tile_cell_data.h"
#include "board/model/tile_data.h"
#include "engine/json/json.h"
#include "round/progression/board_snapshot_qry.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A 2 × 3 board: a hole at (0, 1), a just-cleared cell at (1, 0), a tile with
// an extra move and a spent (value 0) ice, and a cell with a box under a letter.
class BoardSnapshotTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        Put(0, 0, "c");
        Put(0, 2, "a")->tileData->tileMechanics().Add(MechanicType::ExtraMove, 2);
        // A cell without tile data is not the same as a position missing from the map: this one is
        // saved as a cell with forceNullTileData, while (0, 1) is saved as null.
        cells[{1, 0}] = std::make_shared<TileCellData>();
        auto spent = Put(1, 1, "t");
        spent->tileData->tileMechanics().Add(MechanicType::Ice, 0);
        auto boxed = Put(1, 2, "s");
        // The box goes on the cell and the apple on its tile, because the two are saved in
        // separate maps.
        boxed->cellMechanics().Add(MechanicType::Blocked, 1);
        boxed->tileData->tileMechanics().Add(MechanicType::LetterApple, 3);
    }

    std::shared_ptr<TileCellData> Put(int row, int column, const char* letter) {
        auto cell = std::make_shared<TileCellData>();
        auto tile = std::make_shared<TileData>();
        tile->SetLetterData(LetterData{letter, 1, ""});
        cell->SetTileData(tile);
        cells[{row, column}] = cell;
        return cell;
    }

    StartingBoardDataModel Snapshot() {
        // The lookup hands out raw pointers that the map owns, so the map must not change while
        // the query runs.
        return BoardSnapshotQry::Execute(2, 3, [this](std::int32_t row, std::int32_t column) -> const TileCellData* {
            const auto found = cells.find({row, column});
            return found == cells.end() ? nullptr : found->second.get();
        });
    }

    std::map<std::pair<int, int>, std::shared_ptr<TileCellData>> cells;
};

TEST_F(BoardSnapshotTest, EachPositionIsSavedAsTheBoardHoldsIt) {
    const auto snapshot = Snapshot();
    const auto& saved = snapshot.board.cells;
    ASSERT_EQ(saved.size(), 6u);
    EXPECT_FALSE(saved[1]) << "a hole saves null";

    // The cells are dereferenced from here on, so a null one has to end the test first.
    ASSERT_TRUE(saved[0] && saved[2] && saved[3] && saved[4] && saved[5]);
    EXPECT_EQ(saved[5]->row, 1);
    EXPECT_EQ(saved[5]->column, 2);
    EXPECT_EQ(saved[0]->letters, "c");
    EXPECT_FALSE(saved[0]->forceNullTileData);

    EXPECT_TRUE(saved[3]->forceNullTileData) << "a just-cleared cell";
    EXPECT_TRUE(saved[3]->letters.empty());

    EXPECT_TRUE(saved[4]->tileMechanics.empty()) << "a value 0 saves no map";
    EXPECT_EQ(saved[2]->tileMechanics.at("extramove"), 2);
    EXPECT_EQ(saved[5]->tileMechanics.at("letterapple"), 3);
    EXPECT_EQ(saved[5]->cellMechanics.at("blocked"), 1);
    for (const auto& cell : saved) {
        if (cell) {
            EXPECT_FALSE(cell->locked || cell->blocksFallingTiles);
        }
    }
}

TEST_F(BoardSnapshotTest, TheSnapshotComesBackFromItsTextUnchanged) {
    const auto snapshot = Snapshot();
    const std::string text = engine::ToJsonText(snapshot, engine::JsonWriterProfile::Game());
    const auto json = engine::Json::parse(text);
    const auto& written = json.at("board").at("cells");
    EXPECT_TRUE(written.at(1).is_null());
    EXPECT_TRUE(written.at(4).at("tileMechanics").is_null());
    EXPECT_TRUE(written.at(4).at("cellMechanics").is_null());
    EXPECT_EQ(written.at(3).at("forceNullTileData"), true);
    // Comparing the dumped text also shows that no other key stands beside this one.
    EXPECT_EQ(written.at(2).at("tileMechanics").dump(), R"({"extramove":2})");

    StartingBoardDataModel back;
    engine::FromJsonText(text, back);
    EXPECT_EQ(back, snapshot);
    EXPECT_FALSE(back.board.cells[1]) << "a hole comes back a hole";
}

TEST_F(BoardSnapshotTest, AnEmptyBoardSavesNoCells) {
    EXPECT_TRUE(BoardSnapshotQry::Execute(0, 3, [](std::int32_t, std::int32_t) { return nullptr; }).board.cells.empty());
}

}  // namespace
}  // namespace lexiburst
