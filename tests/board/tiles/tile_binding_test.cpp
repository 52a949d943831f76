/*
 * Checks how a cell, its record and its tile are tied together and taken apart again. Binding
 * links the tile data and the record in both directions, parents the tile to the cell and makes
 * the letter follow changes in the data. The tests then replace data, move tiles between cells,
 * return them to the pool and check that no old link still acts. Parts write their names to
 * TilesLog as they are configured, which fixes the order of setup.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mechanics/model/mechanic_components.h"
#include "tests/board/tiles_test_helpers.h"

namespace lexiburst {
namespace {

using test::MakeCell;
using test::TilesLog;

class TilesBindingTest : public test::TilesTest {};

TEST_F(TilesBindingTest, APooledTileConfiguresItsPartsInOrder) {
    Tile* tile = GetTile();
    ASSERT_NE(tile, nullptr);
    // The list is compared in order, so adding a part to the tile or moving one changes this
    // expectation.
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"selectionAnimationCtrl", "tileHintCtrl", "tileColourVisualCtrl",
                                                    "tileMoverCtrl", "tileFlipperCtrl", "popOffCtrl",
                                                    "missionMatchingCtrl", "tileClearCtrl", "tileHighlightCtrl",
                                                    "tileDebugCtrl", "tileLevelCelebrationCtrl"}));
    EXPECT_EQ(tile->TileClearCtrl()->tile(), tile);
    EXPECT_EQ(tile->sceneObject()->name(), "Tile_0");
}

TEST_F(TilesBindingTest, ACellBindsItsRecordThenItsTile) {
    TileCell* cell = MakeCell(2, 3);
    Tile* tile = GetTile();
    cell->PlaceItem(tile);
    // Highlighting the cell before it is bound lets the check below show that Initialise drops an
    // old highlight.
    cell->CellHighlightCtrl()->SetHighlight(true);
    // Taking a tile from the pool has already logged its parts, so the log is cleared to leave
    // only the cell's.
    TilesLog().clear();

    auto record = test::MakeRecord(2, 3, "q");
    cell->Initialise(record);

    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"cell.missionMatchingCtrl", "cell.cellHighlightCtrl",
                                                    "cell.cellAnimationCtrl", "cell.cellClearCtrl",
                                                    "cell.thumbsUpCtrl"}));
    EXPECT_EQ(cell->Row, 2);
    EXPECT_EQ(cell->Column, 3);
    EXPECT_FALSE(cell->IsHighlighted());
    EXPECT_EQ(tile->Cell(), cell);
    // The tile shares the record's data object, and that data points back to the record. Both
    // directions must hold, since a change may start from either side.
    EXPECT_EQ(tile->TileData(), record->tileData);
    EXPECT_EQ(record->tileData->cellData(), record);
    EXPECT_EQ(cell->CellMechanicsCtrl()->tile(), tile);
    EXPECT_EQ(tile->TileMechanicsCtrl()->cell(), cell);
    ASSERT_TRUE(tile->LetterController()->ShownLetter().has_value());
    EXPECT_EQ(tile->LetterController()->ShownLetter()->letter, "q");
    EXPECT_EQ(tile->sceneObject()->parent(), cell->sceneObject());
    EXPECT_EQ(tile->transform().localPosition, engine::Vector3::zero());
}

TEST_F(TilesBindingTest, SetDataGivesTheRecordTheCellsPosition) {
    TileCell* cell = MakeCell(4, 1);
    cell->Row = 4;
    cell->Column = 1;
    // The record starts at (0, 0) and takes on the cell's (4, 1): with SetData the cell's position
    // wins over the one in the record.
    auto record = test::MakeRecord(0, 0);
    cell->SetData(record);
    EXPECT_EQ(record->row, 4);
    EXPECT_EQ(record->column, 1);
}

TEST_F(TilesBindingTest, ALetterPreventingCellStripsTheLetterAndStillShowsItsFront) {
    TileCell* cell = BoundCell(1, 1);
    auto* flipper = static_cast<test::CountingFlipper*>(cell->Item()->TileFlipperCtrl());
    // The mechanic is added after binding, so it acts on the next tile data and not on the letter
    // already shown.
    CellMechanics(cell).Add(test::Mechanic<LetterPreventionMechanicComponent>(MechanicType::Box, 1));

    auto tileData = std::make_shared<TileData>();
    tileData->letterData = LetterData{"z", 10, "test"};
    cell->SetTileData(tileData);

    // The letter is removed from the very object that was passed in, so a caller still holding
    // that data sees it without a letter too.
    EXPECT_FALSE(tileData->letterData.has_value());
    EXPECT_EQ(cell->Item()->TileData(), tileData);
    EXPECT_FALSE(cell->Item()->LetterController()->ShownLetter().has_value());

    // Turned to the back by hand, so the flip has something to do. The tile has no letter, yet the
    // letter-preventing cell still lets it show its front.
    flipper->SetTileToBackFace();
    cell->Item()->FlipTileToFrontFace();
    EXPECT_EQ(flipper->flipsToFront, 1);
    EXPECT_TRUE(flipper->IsShowingFrontFace());
}

TEST_F(TilesBindingTest, TheFrontShowsOnlyOnARevealedBoardWithSomethingToShow) {
    TileCell* lettered = BoundCell(0, 0);
    TileCell* blank = BoundCell(0, 1, std::nullopt);
    // This data has no letter, and the cell has no mechanic that prevents letters, so there is
    // nothing to show on the front.
    blank->SetTileData(std::make_shared<TileData>());
    auto flips = [](TileCell* cell) { return static_cast<test::CountingFlipper*>(cell->Item()->TileFlipperCtrl())->flipsToFront; };

    board.revealed = false;
    lettered->Item()->FlipTileToFrontFace();
    EXPECT_EQ(flips(lettered), 0);

    // The same lettered tile that refused before now flips, so the revealed board is what made the
    // difference. The blank tile still refuses.
    board.revealed = true;
    lettered->Item()->FlipTileToFrontFace();
    blank->Item()->FlipTileToFrontFace();
    EXPECT_EQ(flips(lettered), 1);
    EXPECT_EQ(flips(blank), 0);
}

TEST_F(TilesBindingTest, ANewLetterRedrawsTheTileAndFlipsItWhenItIsNotFalling) {
    TileCell* cell = BoundCell(0, 0);
    Tile* tile = cell->Item();
    auto* flipper = static_cast<test::CountingFlipper*>(tile->TileFlipperCtrl());

    // The change is made on the data alone. The tile follows it by itself, redrawing the letter
    // and turning to the front.
    tile->TileData()->SetLetterData(LetterData{"k", 5, "test"});
    EXPECT_EQ(tile->LetterController()->ShownLetter()->letter, "k");
    EXPECT_EQ(flipper->flipsToFront, 1);

    // No frame is stepped after the move starts, so the tile already counts as falling. The letter
    // changes to m at once, but the flip count stays at 1.
    tile->TileMoverCtrl()->SimpleMove(engine::Vector3(0, 5), cell->transform().position(), {});
    tile->TileData()->SetLetterData(LetterData{"m", 3, "test"});
    EXPECT_EQ(tile->LetterController()->ShownLetter()->letter, "m");
    EXPECT_EQ(flipper->flipsToFront, 1) << "a falling tile turns when it lands, not before";
}

TEST_F(TilesBindingTest, ReplacedTileDataNoLongerDrivesTheTile) {
    TileCell* cell = BoundCell(0, 0);
    Tile* tile = cell->Item();
    // Holding on to the old data lets the test change it after the swap. If the tile still
    // listened to it, the letter would turn from b to x.
    auto old = tile->TileData();
    cell->SetTileData(test::MakeRecord(0, 0, "b")->tileData);
    old->SetLetterData(LetterData{"x", 8, "test"});
    EXPECT_EQ(tile->LetterController()->ShownLetter()->letter, "b");
}

TEST_F(TilesBindingTest, RemovingTheTileEmptiesTheRecord) {
    TileCell* cell = BoundCell(0, 0);
    Tile* tile = cell->RemoveItem();
    // The caller gets the tile itself, no longer parented to the cell, while the record loses its
    // tile data with it.
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(cell->HasItem());
    EXPECT_FALSE(cell->HasTileData());
    EXPECT_EQ(tile->sceneObject()->parent(), nullptr);
}

TEST_F(TilesBindingTest, PlacingATileWithDataHandsItToTheRecord) {
    TileCell* from = BoundCell(0, 0, "c");
    TileCell* to = MakeCell(1, 0);
    // The target's record starts without a letter, so the letter it has afterwards can only have
    // come in with the tile.
    to->Initialise(test::MakeRecord(1, 0, std::nullopt));
    Tile* tile = from->RemoveItem();
    to->PlaceItem(tile);
    // The same data object moves over, now pointing to the new record, and the old cell keeps none
    // of it.
    EXPECT_EQ(to->Data()->tileData, tile->TileData());
    EXPECT_EQ(tile->TileData()->cellData(), to->Data());
    EXPECT_TRUE(to->HasLetterData());
    EXPECT_FALSE(from->HasTileData());
}

TEST_F(TilesBindingTest, ACellMadeWithATileAmongItsChildrenHoldsIt) {
    auto* object = engine::SceneObject::Create("TileCell: 0, 0");
    object->SetActive(false);
    Tile* tile = GetTile();
    // The tile is made a child before the cell component exists. The cell has to find it among the
    // children, as PlaceItem is never called.
    tile->sceneObject()->SetParent(object);
    auto* cell = object->AddComponent<TileCell>();
    object->SetActive(true);
    EXPECT_EQ(cell->Item(), tile);
}

TEST_F(TilesBindingTest, DestroyItemReturnsTheTileToItsPoolAndKeepsTheReferenceUntilCleared) {
    TileCell* cell = BoundCell(0, 0);
    Tile* tile = cell->Item();
    cell->DestroyItem();
    // The tile is already inactive in the pool while the cell still points to it. Until
    // PlaceItem(nullptr) drops that reference, HasItem is no proof of a tile in use.
    EXPECT_EQ(cell->Item(), tile);
    EXPECT_FALSE(tile->sceneObject()->activeSelf());
    EXPECT_EQ(pool->Pool().CountInactive(), 1);
    cell->PlaceItem(nullptr);
    EXPECT_FALSE(cell->HasItem());
}

TEST_F(TilesBindingTest, ASelectedTileIsOnThePathOnlyWhereItsCellIs) {
    TileCell* cell = BoundCell(1, 2);
    auto word = std::make_shared<PlayedWordDataModel>();
    // The path holds a separate record with the same position, so the match goes by row and
    // column, not by identity. Swapping 1 and 2 then shows that the two are not mixed up.
    word->wordPath.push_back(test::MakeRecord(1, 2));
    EXPECT_TRUE(cell->Item()->TileIsPartOfWord(word));
    word->wordPath.front()->SetPosition(2, 1);
    EXPECT_FALSE(cell->Item()->TileIsPartOfWord(word));
    EXPECT_FALSE(cell->Item()->TileIsPartOfWord(nullptr));
}

}  // namespace
}  // namespace lexiburst
