/*
 * Checks where a jostle is centred as cells join or leave a trace, and which tiles near that
 * centre react. Cells carry real box colliders, and each tile gets an animation that records its
 * calls in a list reached through a file-level pointer. Most tests clear that list once the trace
 * is set up, so their checks see only the last step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_selected_animation_ctrl.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene_object.h"
#include "presentation/jostle/tile_jostle_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// One recorded reaction: the object that was asked to move, with the point and direction it was
// given.
struct Push {
    engine::SceneObject* tile;
    engine::Vector3 hit;
    engine::Vector3 direction;
};

// Aimed at the fixture's list from SetUp to TearDown. PlayReaction writes through it, so jostles
// have to happen between the two.
std::vector<Push>* pushes = nullptr;

class RecordingAnimation : public TileSelectedAnimationCtrl {
public:
    void PlayReaction(engine::Vector3 hitPosition, engine::Vector3 hitDirection, const TileJostleDto&) override {
        pushes->push_back({sceneObject(), hitPosition, hitDirection});
    }
};

class TileJostleTest : public test::EngineTest {
protected:
    void SetUp() override {
        pushes = &played;
        jostle = engine::SceneObject::Create("Jostle")->AddComponent<TileJostleCtrl>();
        // Less than half a cell's width, so a circle centred on one cell stays inside that cell's
        // collider and does not touch its neighbours.
        jostle->selectionRadius = 0.4f;
    }
    void TearDown() override { pushes = nullptr; }

    // A cell with a unit collider at (x, y), holding a tile unless asked not to.
    TileCell* MakeCell(float x, float y, bool withTile = true) {
        auto* object = engine::SceneObject::Create("Cell");
        object->transform().localPosition = {x, y, 0.0f};
        object->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
        auto* cell = object->AddComponent<TileCell>();
        if (withTile) {
            auto* tileObject = engine::SceneObject::Create("Tile");
            auto* animation = tileObject->AddComponent<RecordingAnimation>();
            auto* tile = tileObject->AddComponent<Tile>();
            // The tile plays its reaction through this field, which is how the recorder gets
            // called. Placing the tile then parents it to the cell, and PushedCells relies on that
            // to name cells by their tiles.
            tile->selectionAnimationCtrl = animation;
            cell->PlaceItem(tile);
        }
        return cell;
    }

    std::vector<engine::SceneObject*> PushedCells() const {
        std::vector<engine::SceneObject*> cells;
        for (const Push& push : played) cells.push_back(push.tile->parent());
        return cells;
    }

    TileJostleCtrl* jostle = nullptr;
    std::vector<Push> played;
};

// The circle round (0, 1) covers y from 0.6 to 1.4, while the first cell's own box ends at 0.5 and
// stays out. The direction (0, -1, 0) points from the centre back to the added cell.
TEST_F(TileJostleTest, TheFirstCellJostlesAroundThePointOneUnitAboveIt) {
    TileCell* first = MakeCell(0, 0);
    TileCell* above = MakeCell(0, 1);
    MakeCell(0, -1);  // outside the circle round (0, 1)
    jostle->AddTile(first);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].tile->parent(), above->sceneObject());
    EXPECT_EQ(played[0].hit, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(played[0].direction, (engine::Vector3{0, -1, 0}));
}

TEST_F(TileJostleTest, ForcedUpEveryCellJostlesAroundThePointAboveIt) {
    // Without this flag the second cell would jostle ahead along the trace, around (2, 0), instead
    // of around (1, 1).
    jostle->forceDirectionAlwaysUp = true;
    TileCell* a = MakeCell(0, 0);
    TileCell* b = MakeCell(1, 0);
    TileCell* aboveB = MakeCell(1, 1);
    jostle->AddTile(a);
    played.clear();
    jostle->AddTile(b);
    EXPECT_EQ(PushedCells(), (std::vector<engine::SceneObject*>{aboveB->sceneObject()}));
    EXPECT_EQ(played[0].direction, (engine::Vector3{0, -1, 0}));
}

// The step from a to b is (1, 0). Taken once more from b it puts the centre at (2, 0), and the
// push points back along it.
TEST_F(TileJostleTest, ALaterCellJostlesOneStepAheadAlongTheTrace) {
    TileCell* a = MakeCell(0, 0);
    TileCell* b = MakeCell(1, 0);
    TileCell* ahead = MakeCell(2, 0);
    jostle->AddTile(a);
    played.clear();
    jostle->AddTile(b);
    EXPECT_EQ(PushedCells(), (std::vector<engine::SceneObject*>{ahead->sceneObject()}));
    EXPECT_EQ(played[0].direction, (engine::Vector3{-1, 0, 0}));
}

// The step between the cells is zero, so there is no direction to move the centre in and it stays
// at (5, 5).
TEST_F(TileJostleTest, TwoCellsAtOnePositionCenterTheCircleOnTheNewCell) {
    TileCell* a = MakeCell(5, 5);
    TileCell* b = MakeCell(5, 5);
    jostle->AddTile(a);
    played.clear();
    jostle->AddTile(b);
    ASSERT_EQ(played.size(), 2u);  // both cells at the centre
    EXPECT_EQ(played[0].direction, engine::Vector3::zero());
}

TEST_F(TileJostleTest, SteppingBackJostlesAroundTheNewLastCell) {
    TileCell* a = MakeCell(0, 0);
    TileCell* b = MakeCell(1, 0);
    TileCell* behind = MakeCell(-1, 0);
    jostle->AddTile(a);
    jostle->AddTile(b);
    played.clear();
    // The step now runs from the removed cell to the new last one: (0, 0) - (1, 0) = (-1, 0), so
    // the centre is (-1, 0). The rule for a first cell would have looked above, where there is no
    // cell.
    jostle->RemoveLastTile();
    EXPECT_EQ(jostle->Cells().size(), 1u);
    EXPECT_EQ(PushedCells(), (std::vector<engine::SceneObject*>{behind->sceneObject()}));
    EXPECT_EQ(played[0].hit, (engine::Vector3{0, 0, 0}));
    played.clear();
    // Removing the only cell leaves nothing to jostle around, and a further call on an empty trace
    // does nothing either.
    jostle->RemoveLastTile();
    jostle->RemoveLastTile();
    EXPECT_TRUE(played.empty());
}

TEST_F(TileJostleTest, TheSourceCellAndEmptyCellsAreSkipped) {
    // Wide enough that the circle round (0, 1) reaches down to y = -0.2 and so overlaps the source
    // cell as well.
    jostle->selectionRadius = 1.2f;
    TileCell* a = MakeCell(0, 0);
    MakeCell(0, 1, false);
    jostle->AddTile(nullptr);
    EXPECT_TRUE(jostle->Cells().empty());
    jostle->dontJostleSourceCell = true;
    jostle->AddTile(a);
    EXPECT_TRUE(played.empty());
    // Emptying the trace makes a the first cell again, so the same circle is tested. This time its
    // own tile reacts, which shows that the flag alone had kept it out.
    jostle->Clear();
    jostle->dontJostleSourceCell = false;
    jostle->AddTile(a);
    EXPECT_EQ(PushedCells(), (std::vector<engine::SceneObject*>{a->sceneObject()}));
}

}  // namespace
}  // namespace lexiburst
