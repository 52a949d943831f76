/*
 * Checks how a mechanics parent passes refreshes, highlights, clears and movements on to the
 * controllers registered with it by mechanic type, and how those controllers vote on whether
 * objects are shown. Recording controllers write each call into one log, which the routing tests
 * empty after set-up so that only the calls under test remain. Votes are gathered in the parent's
 * ObjectStateCtrl and change nothing until they are applied, as a parent's refresh does. Whether a
 * call gets through depends on three things: a controller of the type, the mechanic on the cell or
 * tile, and its value or components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "presentation/tile_visuals/object_state_ctrl.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "tests/board/tiles_test_helpers.h"

namespace lexiburst {
namespace {

using test::AddController;
using test::Mechanic;
using test::TilesLog;

// A controller that votes with every refresh and holds an element while told.
class VotingMechanicCtrl : public test::RecordingMechanicCtrl {
public:
    using RecordingMechanicCtrl::RecordingMechanicCtrl;
    // Records the call first, then votes on the sum of the asked-for values: above zero votes to
    // show, while zero, which is also the sum for a missing mechanic, votes to hide.
    void RefreshDisplay(bool includeCell, bool includeTile) override {
        RecordingMechanicCtrl::RefreshDisplay(includeCell, includeTile);
        SetActive(CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile)) > 0);
    }
    DynamicGameElementPtr DynamicGameElementData() const override { return element; }
    // Held in a field so that a test can set it to null and see how a controller without an
    // element behaves.
    DynamicGameElementPtr element = DynamicGameElements::DynamicGridElement_Mechanic_Apples;
};

class GridItemMechanicCtrlTest : public test::TilesTest {
protected:
    // A parent of the kind, with a voter, on an object of its own.
    template <typename Parent>
    Parent* MakeParent(const std::string& name) {
        // Each parent gets its own object, so destroying that object takes this parent and its
        // controllers along and leaves other parents alone.
        auto* object = engine::SceneObject::Create(name);
        auto* parent = object->AddComponent<Parent>();
        parent->objectStateCtrl = object->AddComponent<ObjectStateCtrl>();
        return parent;
    }

    // The type is set before the controller is listed, and the dictionary is rebuilt after each
    // addition because lookups by type go through it and not through the list.
    VotingMechanicCtrl* AddVoting(GridItemMechanicsParentCtrl& parent, MechanicType type, const std::string& label) {
        auto* controller = parent.sceneObject()->AddComponent<VotingMechanicCtrl>(label);
        controller->type = type;
        parent.mechanicControllers.push_back({type, controller});
        parent.BuildMechanicControllerDictionary();
        return controller;
    }
};

TEST_F(GridItemMechanicCtrlTest, TheCellParentRefreshesWithTheCellOnlyTheTileParentWithBoth) {
    auto* cellParent = MakeParent<CellMechanicsParentCtrl>("Cell");
    auto* tileParent = MakeParent<TileMechanicsParentCtrl>("Tile");
    AddController(*cellParent, MechanicType::Ice, "ice");
    AddController(*tileParent, MechanicType::Box, "box");
    cellParent->RefreshDisplay();
    tileParent->RefreshDisplay();
    // Both parents get the same argumentless call. The flags come from the kind of parent, and the
    // dash marks the tile being left out.
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"ice.RefreshDisplay(cell,-)", "box.RefreshDisplay(cell,tile)"}));
    // The recording controllers are of one class. What tells them apart is the item type they take
    // from the parent that registered them.
    EXPECT_EQ(cellParent->TryGetController(MechanicType::Ice)->gridItemType(), GridItemType::Cell);
    EXPECT_EQ(tileParent->TryGetController(MechanicType::Box)->gridItemType(), GridItemType::Tile);
}

TEST_F(GridItemMechanicCtrlTest, ASecondControllerOfOneTypeIsAnErrorAndTheFirstIsKept) {
    auto* parent = MakeParent<TileMechanicsParentCtrl>("Tile");
    auto* first = AddController(*parent, MechanicType::Apple, "first");
    auto* second = AddController(*parent, MechanicType::Apple, "second");
    EXPECT_EQ(parent->TryGetController(MechanicType::Apple), first);
    EXPECT_EQ(second->gridItemType(), GridItemType::None);  // never configured
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "Mechanic controller of type Apple is set twice"));
    // Two controllers were added but only one is reachable by type, so the second never gets a
    // routed call.
    EXPECT_EQ(parent->MechanicControllerDictionary().size(), 1u);
}

TEST_F(GridItemMechanicCtrlTest, VotesOfSeveralControllersAreSettledOnceAfterTheRefresh) {
    TileCell* cell = BoundCell(0, 0);
    auto* parent = MakeParent<TileMechanicsParentCtrl>("Tile");
    parent->SetCellAndTile(cell, cell->Item());
    auto* shared = engine::SceneObject::Create("Shared");
    auto* onlyShown = engine::SceneObject::Create("OnlyShown");
    // Starts hidden, so that finding it shown later can only be the effect of a vote.
    onlyShown->SetActive(false);
    auto* gone = engine::SceneObject::Create("Gone");
    auto* box = AddVoting(*parent, MechanicType::Box, "box");
    auto* apple = AddVoting(*parent, MechanicType::Apple, "apple");
    box->objectsToEnable = {shared, onlyShown, gone};
    apple->objectsToEnable = {shared, onlyShown};
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Box, 1));
    // The value 0 stands for an absent mechanic: the record exists, yet the apple's controller
    // votes to hide.
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Apple, 0));
    // Repeated now that the controllers are attached, so that they hold the cell and tile when
    // they read their values.
    parent->SetCellAndTile(cell, cell->Item());

    // The box shows both, the absent apple hides them: the hide wins where
    // it voted; a destroyed object is passed over.
    engine::Destroy(gone);
    // From here the apple votes on the shared object alone, which leaves the box as the only voter
    // for OnlyShown.
    apple->objectsToEnable = {shared};
    parent->RefreshDisplay();
    // The box, at 1, votes to show and the apple, at 0, votes to hide. Shared gets both votes and
    // is hidden; OnlyShown gets one vote to show and appears.
    EXPECT_FALSE(shared->activeSelf());
    EXPECT_TRUE(onlyShown->activeSelf());

    // With both values at 1 no vote to hide is left, so the shared object comes back.
    TileMechanics(cell).Get(MechanicType::Apple)->value = 1;
    parent->RefreshDisplay();
    EXPECT_TRUE(shared->activeSelf());
}

TEST_F(GridItemMechanicCtrlTest, SetActiveShowsTheVisualParentAtOnceAndVotesTheOppositeForObjectsToDisable) {
    auto* parent = MakeParent<CellMechanicsParentCtrl>("Cell");
    auto* ice = AddVoting(*parent, MechanicType::Ice, "ice");
    auto* visual = engine::SceneObject::Create("Visual");
    auto* plain = engine::SceneObject::Create("Plain");
    ice->visualParent = visual;
    ice->objectsToDisable = {plain};
    ice->SetActive(false);
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_TRUE(plain->activeSelf());  // votes wait for the parent
    // SetActive was called on the controller and not through a parent's refresh, so the votes have
    // to be applied by hand.
    parent->objectStateCtrl->Apply();
    EXPECT_TRUE(plain->activeSelf());  // a vote to hide it is a vote to show for objects to disable
    ice->SetActive(true);
    parent->objectStateCtrl->Apply();
    EXPECT_TRUE(visual->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
}

TEST_F(GridItemMechanicCtrlTest, ValuesComeFromTheCellAndTheTileAsAskedAndAddUp) {
    TileCell* cell = BoundCell(0, 0);
    auto* parent = MakeParent<TileMechanicsParentCtrl>("Tile");
    auto* ice = AddVoting(*parent, MechanicType::Ice, "ice");
    // The cell holds 2 and the tile 3, so the three possible results 5, 2 and 3 tell which sources
    // were read.
    CellMechanics(cell).Add(Mechanic<>(MechanicType::Ice, 2));
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Ice, 3));
    EXPECT_EQ(GridItemMechanicCtrl::CombineMechanicValues(ice->GetValuesForMechanic(true, true)), 0);  // no cell yet
    parent->SetCellAndTile(cell, cell->Item());
    EXPECT_EQ(GridItemMechanicCtrl::CombineMechanicValues(ice->GetValuesForMechanic(true, true)), 5);
    EXPECT_EQ(GridItemMechanicCtrl::CombineMechanicValues(ice->GetValuesForMechanic(true, false)), 2);
    EXPECT_EQ(GridItemMechanicCtrl::CombineMechanicValues(ice->GetValuesForMechanic(false, true)), 3);
    EXPECT_EQ(ice->GetValuesForMechanic(false, false).first, nullptr);
}

TEST_F(GridItemMechanicCtrlTest, TheElementIsRegisteredOnceAndReleasedWhenTheControllerIsDisabledOrDestroyed) {
    auto* parent = MakeParent<TileMechanicsParentCtrl>("Tile");
    auto* apple = AddVoting(*parent, MechanicType::Apple, "apple");
    const std::string key = apple->element->Key;
    apple->RegisterDynamicElement(true);
    // A repeated registration by the same controller must not add a use. Otherwise the single
    // release on disabling would leave the count at 1.
    apple->RegisterDynamicElement(true);
    EXPECT_EQ(DynamicGameElementState::Uses(key), 1);
    apple->SetEnabled(false);
    EXPECT_EQ(DynamicGameElementState::Uses(key), 0);
    EXPECT_FALSE(apple->dynamicGameElementRegistered());

    apple->SetEnabled(true);
    apple->RegisterDynamicElement(true);
    // The controller sits on the parent's own object, so it is destroyed along with it and has to
    // give up its use on the way.
    engine::Destroy(parent->sceneObject());
    StepFrame();
    EXPECT_EQ(DynamicGameElementState::Uses(key), 0);

    // Without a record there is nothing to hold.
    auto* other = AddVoting(*MakeParent<TileMechanicsParentCtrl>("Other"), MechanicType::Apple, "other");
    other->element = nullptr;
    other->RegisterDynamicElement(true);
    EXPECT_FALSE(other->dynamicGameElementRegistered());
}

TEST_F(GridItemMechanicCtrlTest, AHighlightForClearReachesTheControllersOfPresentMechanicsOnly) {
    TileCell* cell = BoundCell(0, 0);
    CellMechanics(cell).Add(Mechanic<>(MechanicType::Ice, 1));
    // This one has a controller but the value 0, so it counts as not present and must stay out of
    // the log.
    CellMechanics(cell).Add(Mechanic<>(MechanicType::Scanner, 0));
    CellMechanics(cell).Add(Mechanic<>(MechanicType::Blocked, 1));  // no controller: skipped
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Butterfly, 1));
    AddController(*cell->CellMechanicsCtrl(), MechanicType::Ice, "ice");
    AddController(*cell->CellMechanicsCtrl(), MechanicType::Scanner, "scanner");
    AddController(*cell->Item()->TileMechanicsCtrl(), MechanicType::Butterfly, "butterfly");
    // Removes anything logged while the controllers were attached, so the comparison sees only the
    // highlight calls.
    TilesLog().clear();
    cell->OnHighlightedForClear(true);
    // The tile gets the opposite flag, which shows that the flag is passed on and that cell and
    // tile are told separately.
    cell->Item()->OnHighlightedForClear(false);
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"ice.OnCellHighlightedForClear(on)",
                                                    "butterfly.OnTileHighlightedForClear(off)"}));
}

TEST_F(GridItemMechanicCtrlTest, ATryClearReachesEveryTileMechanicWithAControllerAndAClearOnlyThoseWithTheEvent) {
    TileCell* cell = BoundCell(0, 0);
    // The value is 0 on purpose: for clears the event component decides, not the value.
    TileMechanics(cell).Add(Mechanic<TileClearedEventMechanicComponent>(MechanicType::Box, 0));
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Apple, 1));
    CellMechanics(cell).Add(Mechanic<CellClearedEventMechanicComponent>(MechanicType::Ice, 0));
    CellMechanics(cell).Add(Mechanic<>(MechanicType::Blocked, 1));
    AddController(*cell->Item()->TileMechanicsCtrl(), MechanicType::Box, "box");
    AddController(*cell->Item()->TileMechanicsCtrl(), MechanicType::Apple, "apple");
    AddController(*cell->CellMechanicsCtrl(), MechanicType::Ice, "ice");
    AddController(*cell->CellMechanicsCtrl(), MechanicType::Blocked, "blocked");
    TilesLog().clear();
    cell->CellClearCtrl()->TryClearCell(nullptr);
    // The attempt reaches only the tile's mechanics. Ice and Blocked have controllers on the cell
    // and still hear nothing.
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"box.OnTryTileClear", "apple.OnTryTileClear"}));
    TilesLog().clear();
    cell->CellClearCtrl()->OnCellCleared(nullptr);
    // The cell's mechanics are told before the tile's. Apple and Blocked drop out because they
    // lack the event component, although their values are 1.
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"ice.OnCellCleared", "box.OnTileCleared"}));
}

TEST_F(GridItemMechanicCtrlTest, MovementsReachOnlyTheMechanicsWithAPositiveValueOnTheTile) {
    TileCell* cell = BoundCell(0, 0);
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Box, 1));
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Apple, 0));
    Tile* tile = cell->Item();
    // Apple is on the tile with value 0 and has a controller, so its absence from the log comes
    // from the value alone.
    AddController(*tile->TileMechanicsCtrl(), MechanicType::Apple, "apple");
    AddController(*tile->TileMechanicsCtrl(), MechanicType::Box, "box");
    AddController(*tile->TileMechanicsCtrl(), MechanicType::Butterfly, "butterfly");  // not on the tile
    TilesLog().clear();
    tile->TileMoveStarted();
    tile->TileMovementPositionReached();
    tile->TileMovementCompleted();
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"box.OnTileMovementStarted", "box.OnTileMovementPositionReached",
                                                    "box.OnTileMovementCompleted"}));
}

}  // namespace
}  // namespace lexiburst
