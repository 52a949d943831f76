/*
 * Checks what a cell answers about being played, discarded or cross cleared, and which mechanic
 * controllers it tells about a discard or a traversal. The answers combine the cell's record, the
 * mechanics on cell and tile, and whether the tile is falling. Controllers write their calls to
 * the shared TilesLog, so a test sets up its cell, clears the log, acts and compares the entries
 * in order.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mechanics/model/grid_mechanic_components.h"
#include "tests/board/tiles_test_helpers.h"

namespace lexiburst {
namespace {

using test::Mechanic;
using test::MakeCell;
using test::TilesLog;

// Adds a way to catch a tile in mid-fall to the shared tile fixture.
class TilesAnswersTest : public test::TilesTest {
protected:
    // A cell whose tile is falling: its move has started and not landed.
    void StartFall(TileCell* cell) {
        // The move starts nine units above the cell, far enough for the tile to be still on its
        // way after one frame. A failed ASSERT_TRUE leaves only this helper, and the calling test
        // carries on.
        cell->Item()->TileMoverCtrl()->SimpleMove(engine::Vector3(0, 9), cell->transform().position(), {});
        StepFrame();
        ASSERT_TRUE(cell->Item()->TileMoverCtrl()->Falling());
    }
};

// Each case builds a cell: with or without a tile, a letter, mechanics on the
// cell or the tile, a fall under way.
struct AnswerCase {
    const char* name;
    // Called when the case has its turn, so the cell is built fresh and no case sees another's
    // state.
    std::function<TileCell*()> make;
    // Expected result of Playable(true); the next field is the one for Playable(false). They
    // differ only for a tile that is falling.
    bool playableWhenMovingIsUnplayable;
    bool playableWhenMovingIsPlayable;
    // Expected from both Discardable and TryDiscardCell, which have to agree.
    bool discardable;
    bool crossClearable;
};

TEST_F(TilesAnswersTest, PlayableDiscardableAndCrossClearable) {
    using PreventPlay = PreventPlayableMechanicComponent;
    using PreventDiscard = PreventDiscardMechanicComponent;
    using PreventCross = PreventCrossClearSelectionMechanicComponent;
    // Wraps a change to a bound cell as a maker. A null function leaves the cell as BoundCell made
    // it.
    auto bound = [this](std::function<void(TileCell*)> setUp) {
        return [this, setUp]() -> TileCell* {
            TileCell* cell = BoundCell(0, 0);
            if (setUp) setUp(cell);
            return cell;
        };
    };
    // Mechanics that prevent play block by being present, so they count even at value 0. Those
    // that prevent a discard block only while their value is above 0. Either kind works the same
    // from the cell and from the tile.
    const std::vector<AnswerCase> cases{
        {"plain tile", bound(nullptr), true, true, true, true},
        {"no tile",
         [] {
             // No tile is ever placed in this cell, unlike the next case, which has a tile but no
             // letter on it.
             TileCell* cell = MakeCell(0, 0);
             cell->Initialise(test::MakeRecord(0, 0, std::nullopt));
             return cell;
         },
         false, false, true, true},
        {"tile without letter", [this] { return BoundCell(0, 0, std::nullopt); },
         false, false, true, true},
        {"cell prevents play even at 0", bound([](TileCell* c) { CellMechanics(c).Add(Mechanic<PreventPlay>(MechanicType::Box, 0)); }),
         false, false, true, true},
        {"tile prevents play even at 0", bound([](TileCell* c) { TileMechanics(c).Add(Mechanic<PreventPlay>(MechanicType::Ice, 0)); }),
         false, false, true, true},
        {"cell prevents discard above 0", bound([](TileCell* c) { CellMechanics(c).Add(Mechanic<PreventDiscard>(MechanicType::Box, 1)); }),
         true, true, false, true},
        {"cell discard prevention spent", bound([](TileCell* c) { CellMechanics(c).Add(Mechanic<PreventDiscard>(MechanicType::Box, 0)); }),
         true, true, true, true},
        {"tile prevents discard above 0", bound([](TileCell* c) { TileMechanics(c).Add(Mechanic<PreventDiscard>(MechanicType::Apple, 2)); }),
         true, true, false, true},
        {"tile discard prevention spent", bound([](TileCell* c) { TileMechanics(c).Add(Mechanic<PreventDiscard>(MechanicType::Apple, 0)); }),
         true, true, true, true},
        {"locked cell", bound([](TileCell* c) { c->Data()->locked = true; }), true, true, false, true},
        {"cell prevents cross clear", bound([](TileCell* c) { CellMechanics(c).Add(Mechanic<PreventCross>(MechanicType::Camera, 1)); }),
         true, true, true, false},
        {"tile prevents cross clear", bound([](TileCell* c) { TileMechanics(c).Add(Mechanic<PreventCross>(MechanicType::Butterfly, 1)); }),
         true, true, true, false},
        {"falling tile",
         [this] {
             // A falling tile is refused by Playable(true) and accepted by Playable(false). It can
             // still be discarded, but not cross cleared.
             TileCell* cell = BoundCell(0, 0);
             StartFall(cell);
             return cell;
         },
         false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TileCell* cell = c.make();
        EXPECT_EQ(cell->Playable(true), c.playableWhenMovingIsUnplayable);
        EXPECT_EQ(cell->Playable(false), c.playableWhenMovingIsPlayable);
        EXPECT_EQ(cell->Discardable(), c.discardable);
        // The discard is attempted before the cross-clear question, so the last column also holds
        // after that attempt.
        EXPECT_EQ(cell->TryDiscardCell(), c.discardable);
        EXPECT_EQ(cell->IsCrossClearable(), c.crossClearable);
        // The next case builds its cell at the same position, so this one has to go first.
        engine::Destroy(cell->sceneObject());
    }
}

TEST_F(TilesAnswersTest, ALockedCellRefusesADiscardButStillRedraws) {
    TileCell* cell = BoundCell(0, 0);
    cell->Data()->locked = true;
    // The cast relies on the test helpers giving the cell a counting mechanics parent.
    auto* mechanics = static_cast<test::CountingMechanicsParent<CellMechanicsParentCtrl>*>(cell->CellMechanicsCtrl());
    // The count is compared with its earlier value, so refreshes made while the cell was being set
    // up do not matter.
    const int before = mechanics->refreshes;
    EXPECT_FALSE(cell->TryDiscardCell());
    EXPECT_EQ(mechanics->refreshes, before + 1);
}

TEST_F(TilesAnswersTest, ADiscardTellsOnlyTheMechanicsStillActingOnTheTile) {
    TileCell* cell = BoundCell(0, 0);
    // Box is active at 1, Ice is spent at 0, and Apple below gets a controller but no mechanic.
    // Only Box may hear of the discard, although all three controllers are there.
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Box, 1));
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Ice, 0));
    auto& parent = *cell->Item()->TileMechanicsCtrl();
    test::AddController(parent, MechanicType::Ice, "ice");
    test::AddController(parent, MechanicType::Box, "box");
    test::AddController(parent, MechanicType::Apple, "apple");

    TilesLog().clear();
    cell->OnCellDiscarded();
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"box.OnTileDiscarded"}));
}

TEST_F(TilesAnswersTest, ATraversalTellsTheCellsAndTheHeldTilesControllersAboutTheMovingTile) {
    TileCell* cell = BoundCell(1, 0);
    TileCell* other = BoundCell(0, 0);
    // The log prints the moving tile's name, which proves that the controllers receive the tile
    // passing through and not the one held in the cell.
    other->Item()->sceneObject()->SetName("Mover");
    CellMechanics(cell).Add(Mechanic<CellTraversedEventMechanicComponent>(MechanicType::Scanner, 1));
    TileMechanics(cell).Add(Mechanic<TileTraversedEventMechanicComponent>(MechanicType::Camera, 1));
    // Box at 0 has no controller, and the traversal passes over it. The cell's controllers are
    // told before those of the held tile.
    TileMechanics(cell).Add(Mechanic<TileTraversedEventMechanicComponent>(MechanicType::Box, 0));
    test::AddController(*cell->CellMechanicsCtrl(), MechanicType::Scanner, "scanner");
    test::AddController(*cell->Item()->TileMechanicsCtrl(), MechanicType::Camera, "camera");

    TilesLog().clear();
    cell->CellTraversed(other->Item());
    EXPECT_EQ(TilesLog(),
              (std::vector<std::string>{"scanner.OnCellTraversed(Mover)", "camera.OnCellTraversed(Mover)"}));
}

TEST_F(TilesAnswersTest, ATraversalMechanicWithoutAControllerIsATemplateFault) {
    TileCell* cell = BoundCell(0, 0);
    CellMechanics(cell).Add(Mechanic<CellTraversedEventMechanicComponent>(MechanicType::Scanner, 1));
    // The mechanic is active and asks for the event, so the missing controller surfaces as an
    // exception and is not skipped quietly.
    EXPECT_THROW(cell->CellTraversed(cell->Item()), std::out_of_range);
}

TEST_F(TilesAnswersTest, ACellWithoutATileIgnoresWhatNeedsOne) {
    TileCell* cell = MakeCell(0, 0);
    cell->Initialise(test::MakeRecord(0, 0, std::nullopt));
    // Tile data has no place to stay without a tile, so the cell still reports none afterwards.
    cell->SetTileData(std::make_shared<TileData>());
    EXPECT_FALSE(cell->HasTileData());
    EXPECT_FALSE(cell->FlyItemToMissionGoal(0.0f));
    // From here on the calls have no result to compare. The test passes if each of them returns
    // normally without a tile.
    cell->PlayItemClearedEffect(nullptr);
    cell->PlayItemDiscardedEffect();
    cell->SetItemPreviewTintActive(true);
    cell->DestroyItem();
    SUCCEED();
}

}  // namespace
}  // namespace lexiburst
