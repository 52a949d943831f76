/*
 * Checks the fall of tiles along a column and the shared "TilesMoving" element that counts how
 * many tiles are under way. A fall starts with MoveCellPath or SimpleMove, passes the cells of its
 * path, lands, and completes; mechanics on the tile and its cells write these steps to a log. The
 * mover registers its tile with DynamicGameElementState when it starts and must release it on
 * completion, stop or destruction. The last two tests work on that registry directly, including
 * from a second thread.
 */
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "tests/presentation/audio/sound_test_rig.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "tests/board/tiles_test_helpers.h"

namespace lexiburst {
namespace {

using test::Mechanic;
using test::MakeCell;
using test::TilesLog;

// The count belongs to the whole program, not to a mover, so a move that is not released would
// show up in later checks.
int TilesMovingUses() { return DynamicGameElementState::Uses("TilesMoving"); }

// A column of cells, rows 0 to 4, each telling the log when a tile passes;
// the falling tile sits in the cell of `tileRow` and starts one unit above
// the top row.
class TilesMoverTest : public test::TilesTest {
protected:
    void SetUp() override {
        TilesTest::SetUp();
        sound.Install();
        sound.AddConfig("TileLand");
        for (int row = 0; row < 5; ++row) {
            TileCell* cell = MakeCell(row, 0);
            cell->Initialise(test::MakeRecord(row, 0, std::nullopt));
            // The mechanic makes a cell report a passing tile, and the controller added next turns
            // the report into a log line such as "row0.OnCellTraversed(Tile_0)".
            cell->Data()->cellMechanics().Add(Mechanic<CellTraversedEventMechanicComponent>(MechanicType::Scanner, 1));
            test::AddController(*cell->CellMechanicsCtrl(), MechanicType::Scanner, "row" + std::to_string(row));
            cells.push_back(cell);
        }
    }

    // The tile belongs to its landing cell from the start. Only its DisplayParent travels, which
    // is why a finished fall is recognised by a local position of zero.
    Tile* FallingTile(int tileRow) {
        Tile* tile = GetTile();
        cells[tileRow]->PlaceItem(tile);
        // Each call gives the tile a fresh record, so the mechanics added by an earlier use do not
        // pile up.
        cells[tileRow]->SetTileData(test::MakeRecord(tileRow, 0)->tileData);
        tile->TileData()->tileMechanics().Add(Mechanic<>(MechanicType::Box, 1));
        // A reused tile keeps the controller it was given the first time.
        if (!tile->TileMechanicsCtrl()->TryGetController(MechanicType::Box))
            test::AddController(*tile->TileMechanicsCtrl(), MechanicType::Box, "box");
        // Placing the tile may have logged something; clearing here lets the tests compare the log
        // from the start of the move.
        TilesLog().clear();
        return tile;
    }

    // Both ends are included: Path(0, 2) gives rows 0, 1 and 2. A start beyond the end gives an
    // empty path.
    std::vector<TileCell*> Path(int from, int to) const {
        std::vector<TileCell*> path;
        for (int row = from; row <= to; ++row) path.push_back(cells[row]);
        return path;
    }

    engine::Vector3 Above() const { return engine::Vector3(0, 1); }
    engine::Vector3 At(int row) const { return cells[row]->transform().position(); }
    int LandingSounds() { return static_cast<int>(sound.Played().size()); }
    // Steps until the tile stops moving and returns false if 240 frames are not enough. It cannot
    // be used after StopMove, which leaves Moving set.
    bool Settle(Tile* tile) {
        return StepUntil([tile] { return !tile->TileMoverCtrl()->Moving(); }, 240);
    }

    test::SoundTestRig sound;
    std::vector<TileCell*> cells;
};

TEST_F(TilesMoverTest, AFallPassesItsCellsLandsWithOneSoundAndCompletes) {
    Tile* tile = FallingTile(3);
    auto* mover = tile->TileMoverCtrl();
    mover->MoveCellPath(Above(), Path(0, 2), At(3), {});
    // Falling and the registration must hold as soon as the call returns, before a frame has run;
    // otherwise the board would look at rest for a moment.
    EXPECT_TRUE(mover->Falling());
    EXPECT_EQ(TilesMovingUses(), 1);

    ASSERT_TRUE(Settle(tile));
    // Row 3 is missing because the landing cell is not part of the path; reaching it is reported
    // by the tile's own mechanic instead.
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"box.OnTileMovementStarted", "row0.OnCellTraversed(Tile_0)",
                                                    "row1.OnCellTraversed(Tile_0)", "row2.OnCellTraversed(Tile_0)",
                                                    "box.OnTileMovementPositionReached",
                                                    "box.OnTileMovementCompleted"}));
    EXPECT_EQ(LandingSounds(), 1);
    EXPECT_EQ(sound.Played().back(), "TileLand");
    EXPECT_FALSE(mover->Falling());
    EXPECT_EQ(tile->DisplayParent().localPosition, engine::Vector3::zero());
    EXPECT_EQ(TilesMovingUses(), 0);
}

TEST_F(TilesMoverTest, AFallThatNeverComesNearItsCellLandsAtCompletionWithoutSound) {
    Tile* tile = FallingTile(3);
    // The target (0, 5) lies above the start, away from the tile's cell in row 3. The landing is
    // therefore not noticed on the way and has to be reported at completion, still ahead of the
    // completed event.
    tile->TileMoverCtrl()->SimpleMove(Above(), engine::Vector3(0, 5), {});
    ASSERT_TRUE(Settle(tile));
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"box.OnTileMovementStarted", "box.OnTileMovementPositionReached",
                                                    "box.OnTileMovementCompleted"}));
    EXPECT_EQ(LandingSounds(), 0);
    EXPECT_EQ(tile->DisplayParent().localPosition, engine::Vector3::zero());
}

TEST_F(TilesMoverTest, TheDelayIndicesHoldTheFallBack) {
    movement->rowMoveDelay = 0.5f;
    Tile* tile = FallingTile(3);
    // The delay is the index 2 times rowMoveDelay, 2 * 0.5 = 1 s. At 60 frames a second, 50 frames
    // end before it and the display must not have moved at all.
    tile->TileMoverCtrl()->MoveCellPath(Above(), Path(0, 2), At(3), {2, 0});
    StepFrames(50);  // 0.83 s: still inside the 1 s delay
    EXPECT_EQ(tile->DisplayParent().position(), Above());
    ASSERT_TRUE(Settle(tile));
}

TEST_F(TilesMoverTest, ASecondMoveContinuesThroughTheCellsLeftOfTheFirst) {
    Tile* tile = FallingTile(3);
    auto* mover = tile->TileMoverCtrl();
    mover->MoveCellPath(Above(), Path(0, 2), At(3), {});
    // Two log lines are the start and row 0, so the wait ends with rows 1 and 2 still to pass.
    ASSERT_TRUE(StepUntil([] { return TilesLog().size() >= 2; }));
    ASSERT_EQ(TilesLog().back(), "row0.OnCellTraversed(Tile_0)");

    // The second move starts where the display is now, so the tile does not jump. Its path holds
    // only row 3, and the mover has to put the unpassed rows 1 and 2 in front of it.
    mover->MoveCellPath(tile->DisplayParent().position(), Path(3, 3), At(4), {});
    std::vector<TileCell*> left;
    for (const auto& cell : mover->CellMovementPath()) left.push_back(cell.Get());
    EXPECT_EQ(left, Path(1, 3));
    EXPECT_EQ(TilesMovingUses(), 1) << "a tile counts once however many moves overlap";

    ASSERT_TRUE(Settle(tile));
    std::vector<std::string> traversals;
    // Only the row is kept, the first four characters of the line. The comparison then shows that
    // no cell was skipped or passed twice across the two moves.
    for (const auto& line : TilesLog())
        if (line.find("Traversed") != std::string::npos) traversals.push_back(line.substr(0, 4));
    EXPECT_EQ(traversals, (std::vector<std::string>{"row0", "row1", "row2", "row3"}));
    EXPECT_EQ(TilesMovingUses(), 0);
}

TEST_F(TilesMoverTest, StopMoveLeavesTheTileMovingButNoLongerFalling) {
    Tile* tile = FallingTile(3);
    auto* mover = tile->TileMoverCtrl();
    mover->MoveCellPath(Above(), Path(0, 2), At(3), {});
    StepFrames(5);
    // Stopping must release the registration and make the cell playable at once, although Moving
    // stays true because the move never completed.
    mover->StopMove();

    EXPECT_TRUE(mover->Moving());
    EXPECT_FALSE(mover->Falling());
    EXPECT_EQ(TilesMovingUses(), 0);
    EXPECT_TRUE(cells[3]->Playable(true));
    const engine::Vector3 stoppedAt = tile->DisplayParent().position();
    // Ninety frames are 1.5 s, in which a tween that was still alive would have moved the display
    // or logged a completion.
    StepFrames(90);
    EXPECT_EQ(tile->DisplayParent().position(), stoppedAt);
    EXPECT_EQ(TilesLog().back().find("Completed"), std::string::npos);
}

TEST_F(TilesMoverTest, ManyFallingTilesRegisterOncePerTileAndTheLastOneRemovesTheElement) {
    int added = 0, removed = 0, modified = 0;
    GameEvents::OnDynamicGameElementAdded.Add([&] { ++added; });
    GameEvents::OnDynamicGameElementRemoved.Add([&] { ++removed; });
    GameEvents::OnDynamicGameElementsModified.Add([&] { ++modified; });
    Tile* quick = FallingTile(3);
    Tile* slow = FallingTile(4);
    auto slowConfig = std::make_shared<TileMovementConfigDataModel>();
    // The low speed keeps this tile in the air after the quick one has landed, so the two releases
    // come one after the other.
    slowConfig->moveSpeed = 2.0f;

    quick->TileMoverCtrl()->MoveCellPath(Above(), Path(0, 2), At(3), {});
    slow->TileMoverCtrl()->MoveCellPath(Above(), Path(0, 3), At(4), {}, slowConfig);
    // A second move for a tile that is already falling must not raise the count to 3.
    quick->TileMoverCtrl()->MoveCellPath(Above(), {}, At(3), {});
    EXPECT_EQ(TilesMovingUses(), 2);

    ASSERT_TRUE(Settle(quick));
    EXPECT_EQ(TilesMovingUses(), 1);
    // One tile is still falling, so the element has to stay registered and its removal must not be
    // announced yet.
    EXPECT_EQ(removed, 0);
    ASSERT_TRUE(Settle(slow));
    EXPECT_EQ(TilesMovingUses(), 0);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
    // The count runs 0, 1, 2, 1, 0, but listeners hear only its two ends: one added, one removed,
    // and modified twice rather than four times.
    EXPECT_EQ(modified, 2);
}

TEST_F(TilesMoverTest, WithoutAnyMovementConfigAMoveFinishesAtOnce) {
    wordGameConfig->tileMovementConfig = nullptr;
    // No frame is stepped in this loop, so everything checked below has to happen inside the move
    // call, in the same order as in a normal fall.
    for (bool straight : {false, true}) {
        SCOPED_TRACE(straight ? "straight move" : "fall");
        Tile* tile = FallingTile(3);
        auto* mover = tile->TileMoverCtrl();
        if (straight)
            mover->SimpleMove(Above(), At(3), {});
        else
            mover->MoveCellPath(Above(), Path(1, 2), At(3), {});

        EXPECT_FALSE(mover->Moving());
        EXPECT_FALSE(mover->Falling());
        EXPECT_EQ(TilesMovingUses(), 0);
        EXPECT_EQ(tile->DisplayParent().localPosition, engine::Vector3::zero());
        std::vector<std::string> expected{"box.OnTileMovementStarted"};
        if (!straight) {
            // The name is read from the tile because the second round may be handed a different
            // tile than the first.
            expected.push_back("row1.OnCellTraversed(" + tile->sceneObject()->name() + ")");
            expected.push_back("row2.OnCellTraversed(" + tile->sceneObject()->name() + ")");
        }
        expected.push_back("box.OnTileMovementPositionReached");
        expected.push_back("box.OnTileMovementCompleted");
        EXPECT_EQ(TilesLog(), expected);
        // The cell is emptied before the tile is released, so the next round can place its tile in
        // row 3 again.
        cells[3]->PlaceItem(nullptr);
        tile->Release();
    }
}

// A tile is cleared when its landing row is at or past the rule's row: 3 and 4 pass for rule row
// 3, while 2 does not. Row numbers grow downwards.
struct BelowRowCase {
    const char* name;
    int landingRow;
    int ruleRow;
    bool otherValuePreventsClear;
    bool cleared;
};

TEST_F(TilesMoverTest, ATileThatMustClearBelowItsRowIsClearedWhenItLandsThere) {
    const std::vector<BelowRowCase> cases{
        {"lands on its row", 3, 3, false, true},
        {"lands below its row", 4, 3, false, true},
        {"lands above its row", 2, 3, false, false},
        {"another value prevents the clear", 3, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board.cleared.clear();
        Tile* tile = FallingTile(c.landingRow);
        auto rule = Mechanic<TileMovementPositionReachedEventMechanicComponent, ClearTileBelowRowMechanicComponent,
                             ConditionalClearMechanicComponent>(MechanicType::Apple, 1);
        // The row is written through the reference that AddComponent returns, before the rule is
        // added to the tile.
        GenerateMechanicDataContainerQry::AddComponent<TileFallsBelowRowEventMechanicComponent>(*rule).row = c.ruleRow;
        tile->TileData()->tileMechanics().Add(rule);
        // This is a separate mechanic on the same tile, so the veto has to be found across all of
        // the tile's mechanics and not just within the rule.
        if (c.otherValuePreventsClear)
            tile->TileData()->tileMechanics().Add(Mechanic<PreventClearMechanicComponent>(MechanicType::Blocked, 1));

        tile->TileMoverCtrl()->MoveCellPath(Above(), {}, At(c.landingRow), {});
        // The wait is on Falling, not Moving: a cleared tile is stopped and stays Moving, so
        // Settle would run out of frames.
        ASSERT_TRUE(StepUntil([tile] { return !tile->TileMoverCtrl()->Falling(); }, 240));
        if (c.cleared) {
            // An entry is row and column, and the single entry also shows that the tile was not
            // cleared twice.
            EXPECT_EQ(board.cleared, (std::vector<std::pair<int, int>>{{c.landingRow, 0}}));
            EXPECT_TRUE(tile->TileMoverCtrl()->Moving()) << "stopped, not completed";
            EXPECT_EQ(TilesMovingUses(), 0);
        } else {
            EXPECT_TRUE(board.cleared.empty());
        }
        // A cleared tile skips Settle, which could not succeed for it; the others must complete
        // before they are released.
        ASSERT_TRUE(c.cleared || Settle(tile));
        cells[c.landingRow]->PlaceItem(nullptr);
        tile->Release();
    }
}

TEST_F(TilesMoverTest, AMoverDestroyedMidFallLeavesNothingRegistered) {
    Tile* tile = FallingTile(3);
    tile->TileMoverCtrl()->MoveCellPath(Above(), Path(0, 2), At(3), {});
    StepFrame();
    // The count is read right after the destruction, with no frame between, so the mover has to
    // release its registration while being destroyed. The frames stepped afterwards would expose a
    // tween still working on the lost tile.
    engine::Destroy(tile->sceneObject());
    EXPECT_EQ(TilesMovingUses(), 0);
    StepFrames(3);
}

TEST(TilesMovingElementTest, UsesAreCountedAndOnlyTheLastRemovalIsHeard) {
    int removed = 0;
    GameEvents::OnDynamicGameElementRemoved.Add([&] { ++removed; });
    const auto& element = DynamicGameElements::DynamicGridElement_TilesMoving;
    EXPECT_TRUE(element->PreventEndLevelConditionCheck);
    // A removal without a registration must leave the count at 0. If it went to -1, the two
    // registrations and one removal below would end at 0 and the element would no longer seem to
    // be updating.
    RegisterDynamicGameElementCmd::Execute(element, false);  // not registered: nothing
    RegisterDynamicGameElementCmd::Execute(element, true);
    RegisterDynamicGameElementCmd::Execute(element, true);
    RegisterDynamicGameElementCmd::Execute(element, false);
    EXPECT_TRUE(DynamicGameElementState::DynamicGameElementsUpdating());
    EXPECT_EQ(removed, 0);
    // The condition is put to the registered elements. This one has PreventEndLevelConditionCheck
    // but not PreventLetterGeneration, so the same state answers yes to one question and no to the
    // other.
    EXPECT_TRUE(DynamicGameElementState::DynamicElementsUpdatingWithCondition(
        [](const DynamicGameElementDataModel& e) { return e.PreventEndLevelConditionCheck; }));
    EXPECT_FALSE(DynamicGameElementState::DynamicElementsUpdatingWithCondition(
        [](const DynamicGameElementDataModel& e) { return e.PreventLetterGeneration; }));
    // The count goes from 1 to 0 here, which is the only step that raises the removed event.
    RegisterDynamicGameElementCmd::Execute(element, false);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(DynamicGameElementState::DynamicGameElementsUpdating());
    // A null element is ignored, so nothing counts as updating afterwards.
    RegisterDynamicGameElementCmd::Execute(nullptr, true);
    EXPECT_FALSE(DynamicGameElementState::DynamicGameElementsUpdating());
}

TEST(TilesMovingElementTest, TheLetterSearchMayAskWhileTheMainThreadRegisters) {
    const auto& element = DynamicGameElements::DynamicGridElement_TilesMoving;
    std::atomic<bool> stop{false};
    std::atomic<int> asked{0};
    // The worker keeps querying while the main thread adds and removes. The answers are not
    // compared, since either may be right at a given moment; what is tested is that both threads
    // can use the registry together.
    std::thread worker([&] {
        while (!stop.load()) {
            DynamicGameElementState::DynamicElementsUpdatingWithCondition(
                [](const DynamicGameElementDataModel& e) { return e.PreventEndLevelConditionCheck; });
            asked.fetch_add(1);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        RegisterDynamicGameElementCmd::Execute(element, true);
        RegisterDynamicGameElementCmd::Execute(element, false);
    }
    // The 2000 rounds may finish before the worker has run at all, so this waits for its first
    // query. The spin limit keeps the test from hanging if none comes.
    for (long spins = 0; asked.load() == 0 && spins < 100000000; ++spins) std::this_thread::yield();
    // The flag must be set before the join, or the worker would loop forever and the join would
    // never return.
    stop = true;
    worker.join();
    EXPECT_GT(asked.load(), 0);
    // Each round adds and removes once, so whatever the worker did in between, the count must be
    // back at 0.
    EXPECT_FALSE(DynamicGameElementState::DynamicGameElementsUpdating());
}

}  // namespace
}  // namespace lexiburst
