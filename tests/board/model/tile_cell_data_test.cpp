/*
 * Covers what a cell and its tile answer about themselves, and how the two are tied together.
 * Mechanics live in two containers, one on the cell and one on the tile; questions put to the cell
 * look at both, those put to the tile look at its own. Attaching a tile through SetTileData links
 * the tile back to the cell and stamps the guids of both into the mechanics. Most tests therefore
 * attach first and then add mechanics or letters.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "board/model/tile_cell_data.h"
#include "mechanics/model/mechanic_components.h"
#include "tests/board/board_test_helpers.h"

namespace lexiburst {
namespace {

using test::MechanicWith;

enum class On { Cell, Tile };

// A cell with its tile already attached, so a case can fill either container straight away. The
// cell has to be held by a shared_ptr, because SetTileData refuses one that is not.
struct CellUnderTest {
    std::shared_ptr<TileCellData> cell = std::make_shared<TileCellData>();
    std::shared_ptr<TileData> tile = std::make_shared<TileData>();
    CellUnderTest() { cell->SetTileData(tile); }

    void Put(On where, std::shared_ptr<MechanicValueDataModel> mechanic) {
        (where == On::Cell ? cell->cellMechanics() : tile->tileMechanics()).Add(std::move(mechanic));
    }
};

// One row of the table: setUp changes a fresh pair, and answer then reads it through the cell
// alone, also where the mechanic sits on the tile.
struct AnswerCase {
    const char* name;
    std::function<void(CellUnderTest&)> setUp;
    std::function<bool(const TileCellData&)> answer;
    bool expected;
};

TEST(TileCellDataTest, DerivedAnswers) {
    using LP = LetterPreventionMechanicComponent;
    using Lock = CellPositionLockedMechanicComponent;
    using Block = CellBlocksFallingTilesMechanicComponent;
    const auto letterPrevention = [](const TileCellData& c) { return c.HasLetterPrevention(); };
    const auto immobile = [](const TileCellData& c) { return c.Immobile(); };
    const auto blocks = [](const TileCellData& c) { return c.BlocksFallingTiles(); };

    // The flags can only take an answer away. For falling tiles, the component alone gives true,
    // the flag alone gives false, and both together give false; the locked flag does the same to
    // immobility.
    const AnswerCase cases[] = {
        {"letter prevention on the cell", [](auto& u) { u.Put(On::Cell, MechanicWith<LP>(MechanicType::Blocked)); },
         letterPrevention, true},
        {"letter prevention on the tile", [](auto& u) { u.Put(On::Tile, MechanicWith<LP>(MechanicType::Apple)); },
         letterPrevention, true},
        {"a spent mechanic prevents nothing",
         [](auto& u) { u.Put(On::Tile, MechanicWith<LP>(MechanicType::Apple, 0)); }, letterPrevention, false},
        {"no tile spawning on the tile",
         [](auto& u) { u.Put(On::Tile, MechanicWith<NoTileSpawningComponent>(MechanicType::Camera)); },
         [](const TileCellData& c) { return c.HasDataPrevention(); }, true},
        {"position lock on the tile makes the cell immobile",
         [](auto& u) { u.Put(On::Tile, MechanicWith<Lock>(MechanicType::Ice)); }, immobile, true},
        {"a locked cell is never immobile",
         [](auto& u) {
             u.Put(On::Cell, MechanicWith<Lock>(MechanicType::Ice));
             u.cell->locked = true;
         },
         immobile, false},
        {"the locked flag alone does not make it immobile", [](auto& u) { u.cell->locked = true; }, immobile, false},
        {"a blocking component blocks", [](auto& u) { u.Put(On::Cell, MechanicWith<Block>(MechanicType::Ice)); },
         blocks, true},
        {"the blocking flag switches the component off",
         [](auto& u) {
             u.Put(On::Cell, MechanicWith<Block>(MechanicType::Ice));
             u.cell->blocksFallingTiles = true;
         },
         blocks, false},
        {"the blocking flag alone does not block", [](auto& u) { u.cell->blocksFallingTiles = true; }, blocks, false},
        {"reposition blocking on the tile",
         [](auto& u) { u.Put(On::Tile, MechanicWith<BlocksRepositionMechanicsComponent>(MechanicType::Scanner)); },
         [](const TileCellData& c) { return c.BlocksRepositionMechanics(); }, true},
        {"an emptied cell no longer sees the tile's mechanics",
         [](auto& u) {
             u.Put(On::Tile, MechanicWith<LP>(MechanicType::Apple));
             // The tile still carries its mechanic, but the cell can no longer reach it, so the
             // answer changes without any mechanic being removed.
             u.cell->SetTileData(nullptr);
         },
         letterPrevention, false},
    };
    for (const auto& c : cases) {
        // A new pair for each row keeps the mechanics and flags of one case from leaking into the
        // next.
        CellUnderTest subject;
        c.setUp(subject);
        EXPECT_EQ(c.answer(*subject.cell), c.expected) << c.name;
    }
}

TEST(TileCellDataTest, TileAnswersLookOnlyAtTheTile) {
    CellUnderTest u;
    // The cell would answer yes here, yet the tile says no although it is attached and knows its
    // cell. Storing a letter is different: SetLetterData on the tile also respects prevention that
    // sits on the cell.
    u.Put(On::Cell, MechanicWith<LetterPreventionMechanicComponent>(MechanicType::Blocked));
    u.Put(On::Cell, MechanicWith<TilePositionLockedMechanicComponent>(MechanicType::Ice));
    EXPECT_FALSE(u.tile->HasLetterPrevention());
    EXPECT_FALSE(u.tile->Immobile());
    u.Put(On::Tile, MechanicWith<TileBlocksFallingTilesMechanicComponent>(MechanicType::Box));
    EXPECT_TRUE(u.tile->BlocksFallingTiles());
}

TEST(TileCellDataTest, HasMechanicLooksWhereItIsAsked) {
    CellUnderTest u;
    u.cell->cellMechanics().Add(MechanicType::Ice, 0);
    u.tile->tileMechanics().Add(MechanicType::Box, 1);
    EXPECT_TRUE(u.cell->HasMechanic(MechanicType::Ice));  // present, even spent
    // With the last argument true a mechanic has to have some value left, and this one was added
    // with 0.
    EXPECT_FALSE(u.cell->HasMechanic(MechanicType::Ice, false, true));
    EXPECT_TRUE(u.cell->HasMechanic(MechanicType::Box));
    // With the middle argument true the tile is left out of the search, so Box, which sits on the
    // tile, is not found.
    EXPECT_FALSE(u.cell->HasMechanic(MechanicType::Box, true, false));
    EXPECT_FALSE(u.cell->HasMechanic(MechanicType::Apple));
}

TEST(TileCellDataTest, DataAndLetterAnswers) {
    auto cell = std::make_shared<TileCellData>();
    EXPECT_FALSE(cell->HasData());
    EXPECT_FALSE(cell->HasLetterData());
    auto tile = std::make_shared<TileData>();
    cell->SetTileData(tile);
    EXPECT_TRUE(cell->HasData());
    // Having data means having a tile. A letter is a separate matter, and a tile normally exists
    // for a while before it gets one.
    EXPECT_FALSE(cell->HasLetterData());
    tile->SetLetterData(LetterData{"q", 10, "starting"});
    EXPECT_TRUE(cell->HasLetterData());
}

TEST(TileCellDataTest, SetTileDataStampsBothContainersAndTheBackReference) {
    auto cell = std::make_shared<TileCellData>();
    auto tile = std::make_shared<TileData>();
    tile->tileMechanics().Add(MechanicType::Box, 1);
    cell->cellMechanics().Add(MechanicType::Ice, 1);
    // Both mechanics were added before the two were joined, so attaching has to stamp entries
    // already present, not just those added later.
    cell->SetTileData(tile);

    EXPECT_EQ(tile->cellData(), cell);
    EXPECT_EQ(cell->cellMechanics().Get(MechanicType::Ice)->tileGuid, tile->Guid);
    EXPECT_EQ(cell->cellMechanics().Get(MechanicType::Ice)->cellGuid, cell->Guid);
    EXPECT_EQ(tile->tileMechanics().Get(MechanicType::Box)->cellGuid, cell->Guid);
    EXPECT_EQ(tile->tileMechanics().Get(MechanicType::Box)->tileGuid, tile->Guid);

    cell->SetTileData(nullptr);
    EXPECT_FALSE(cell->HasData());
    EXPECT_EQ(tile->cellData(), cell);  // the old tile keeps its back reference

    MechanicsContainer replacement;
    replacement.Add(MechanicType::Apple, 1);
    // The tile is detached by now, but its back reference still leads to the cell, so the
    // replacement is stamped with that cell's guid. A stamped cellGuid is thus no proof that the
    // tile still sits in the cell.
    tile->SetTileMechanics(std::move(replacement));
    EXPECT_EQ(tile->tileMechanics().Get(MechanicType::Apple)->cellGuid, cell->Guid);
    EXPECT_EQ(tile->tileMechanics().Get(MechanicType::Apple)->tileGuid, tile->Guid);
}

TEST(TileCellDataTest, ACellOutsideAStdSharedPtrCannotHoldATile) {
    // The tile needs a shared reference back to its cell, and a cell on the stack has no owner to
    // share with. The call throws before storing anything, so the cell is left without a tile and
    // not half attached.
    TileCellData cell;
    EXPECT_THROW(cell.SetTileData(std::make_shared<TileData>()), std::logic_error);
    EXPECT_FALSE(cell.HasData());
}

TEST(TileDataTest, LetterPreventionStoresNoneAndStillTellsTheTile) {
    CellUnderTest u;
    int modified = 0;
    u.tile->LetterDataModified.Add([&] { ++modified; });

    u.tile->SetLetterData(LetterData{"e", 1, "starting"});
    EXPECT_EQ(u.tile->letterData->letter, "e");
    u.Put(On::Cell, MechanicWith<LetterPreventionMechanicComponent>(MechanicType::Blocked));
    // The prevention was added after "e" was stored. Setting "x" now stores nothing and clears the
    // old letter as well.
    u.tile->SetLetterData(LetterData{"x", 8, "starting"});
    EXPECT_FALSE(u.tile->letterData.has_value());
    u.tile->SetLetterData(std::nullopt);  // no change, still raised
    // The three SetLetterData calls raise one event each, including the refused letter and the
    // repeated none. Adding the mechanic raises nothing.
    EXPECT_EQ(modified, 3);
}

TEST(TileCellDataTest, ToStringShowsShortGuids) {
    CellUnderTest u;
    u.cell->Guid = "11111111-aaaa";
    // The mechanics are replaced after the guid is set, so the new container is stamped with the
    // new guid. The text keeps the first eight characters, which drops "-aaaa".
    u.cell->SetCellMechanics(MechanicsContainer{});
    u.tile->Guid = "22222222-bbbb";
    u.tile->SetTileMechanics(MechanicsContainer{});
    EXPECT_EQ(u.cell->ToString(), "c:11111111 mc:11111111");
    EXPECT_EQ(u.tile->ToString(), "t:22222222 mt:22222222");
}

}  // namespace
}  // namespace lexiburst
