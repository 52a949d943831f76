/*
 * Checks point queries against circle and box colliders, and the bounds computed for a scene
 * object. The grid tests move, scale, disable and destroy objects and then query again at once,
 * with no frame in between, so a query has to reflect the current state of the scene. The other
 * tests build their own objects and fix the order of the results, the effect of rotation and the
 * source of the bounds.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/object_bounds.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Collider2D;
using engine::Physics2D;
using engine::SceneObject;
using engine::Vector2;
using lexiburst::test::EngineTest;

class OverlapTest : public EngineTest {
protected:
    // A 3 x 3 grid of circles of radius 0.4, one unit apart, under a board
    // object, on layer 8.
    void BuildGrid() {
        board = SceneObject::Create("board");
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                auto* cell = SceneObject::Create("cell", board);
                cell->layer = 8;
                // Rows run downwards, so the cell at a row and column has index row * 3 + column
                // and local position (column, -row).
                cell->transform().localPosition = {static_cast<float>(column), static_cast<float>(-row), 0};
                cell->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
                cells.push_back(cell);
            }
    }

    // Turns colliders into their owners so results compare directly with cells. The default mask
    // has bit 8 set, the layer of the grid.
    std::vector<SceneObject*> Hits(Vector2 point, int mask = 1 << 8) {
        std::vector<SceneObject*> objects;
        for (Collider2D* c : Physics2D::OverlapPointAll(point, mask)) objects.push_back(c->sceneObject());
        return objects;
    }

    // Null, and cells empty, until BuildGrid runs.
    SceneObject* board = nullptr;
    std::vector<SceneObject*> cells;
};

TEST_F(OverlapTest, OnAGridOfCirclesAPointFindsTheOneCellUnderItAndNoneBetweenCells) {
    BuildGrid();
    board->transform().localPosition = {10, 5, 0};
    // cells[4] is row 1, column 1, at (1, -1) under the board, which puts it at (11, 4) in the
    // world.
    EXPECT_EQ(Hits({11, 4}), (std::vector<SceneObject*>{cells[4]}));         // centre of the middle cell
    // cells[8] is centred on (12, 3), so the point is 0.39 away, just within the radius of 0.4.
    EXPECT_EQ(Hits({12.39f, 3}), (std::vector<SceneObject*>{cells[8]}));     // near the edge of the last cell
    EXPECT_TRUE(Hits({10.5f, 4.5f}).empty());                                // between four cells
    EXPECT_TRUE(Hits({11, 4.5f}).empty());                                   // between two cells
    EXPECT_TRUE(Hits({11, 4}, 1 << 9).empty());                              // another layer
    EXPECT_TRUE(Hits({11, 4}, Physics2D::kDefaultRaycastLayers).size() == 1);
}

TEST_F(OverlapTest, ScaleGrowsCirclesAndOnlyLiveCollidersAnswer) {
    BuildGrid();
    board->transform().localScale = {2, 2, 1};  // circles of radius 0.8, two units apart
    // cells[1] now sits at (2, 0). The point is 0.7 away: inside the scaled radius of 0.8, but
    // outside the original 0.4.
    EXPECT_EQ(Hits({2.7f, 0}), (std::vector<SceneObject*>{cells[1]}));
    cells[1]->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_TRUE(Hits({2.7f, 0}).empty());
    // Switching off the whole object silences its collider too. This cell's scaled centre is (2,
    // -2).
    cells[4]->SetActive(false);
    EXPECT_TRUE(Hits({2, -2}).empty());
    engine::Destroy(cells[0]);
    EXPECT_TRUE(Hits({0, 0}).empty());
}

TEST_F(OverlapTest, OverlapsComeNearestFirstThenInCreationOrder) {
    auto make = [](float z) {
        auto* o = SceneObject::Create("box");
        o->transform().localPosition = {0, 0, z};
        o->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        return o;
    };
    // The one furthest back is made first, so creation order alone would give a different result.
    // The two at z -1 tie and show the second rule.
    SceneObject* back = make(5);
    SceneObject* frontA = make(-1);
    SceneObject* frontB = make(-1);
    std::vector<SceneObject*> found;
    for (Collider2D* c : Physics2D::OverlapPointAll({0.5f, 0.5f})) found.push_back(c->sceneObject());
    EXPECT_EQ(found, (std::vector<SceneObject*>{frontA, frontB, back}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f})->sceneObject(), frontA);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
}

TEST_F(OverlapTest, ABoxFollowsItsObjectsRotation) {
    auto* o = SceneObject::Create("diamond");
    o->transform().SetLocalEulerAngles({0, 0, 45});
    o->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    // The corners lie 1.414 from the centre on the axes, so (0, 1.4) is inside and (0.95, 0.95) is
    // outside. An unturned box would give the opposite answers.
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 1.4f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({0.95f, 0.95f}));
}

TEST_F(OverlapTest, ObjectBoundsComeFromTheRendererElseTheColliderElseThePosition) {
    auto* o = SceneObject::Create("thing");
    o->transform().localPosition = {4, 4, 0};
    // With neither renderer nor collider the bounds are a point of zero size at the object's
    // position.
    EXPECT_EQ(engine::GetObjectBounds(*o), engine::Bounds({4, 4, 0}, {}));
    o->AddComponent<engine::CircleCollider2D>()->radius = 1;
    EXPECT_EQ(engine::GetObjectBounds(*o).size(), (engine::Vector3{2, 2, 0}));
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    // 300 by 100 pixels at 100 pixels per unit. The size comes from the rectangle, so no texture
    // is needed. The collider stays attached, yet its 2 x 2 no longer counts.
    sprite->sprite = engine::Sprite::Create(nullptr, {0, 0, 300, 100});  // 3 x 1 units
    EXPECT_EQ(engine::GetObjectBounds(*o).size(), (engine::Vector3{3, 1, 0}));
    EXPECT_EQ(engine::GetObjectBounds(*o).center, (engine::Vector3{4, 4, 0}));
}

}  // namespace
