/*
 * Checks how a grid of filled cells becomes outlines, first through the static steps and then
 * through the live component. BuildEdges keeps the cell sides on the rim, BuildLoops chains them
 * into closed loops of grid corners, and OffsetLoop moves those points along their normals.
 * ShowEdges then runs in a real scene, where the loops become line renderers placed by
 * OutlinePosition. Grid points count y downwards by row while drawn positions count it upwards, so
 * the expected values flip between the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "engine/media/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Vector2;
using Loop = GridOutlineRendererCtrl::Loop;
using Filled = std::vector<std::vector<bool>>;

std::vector<Loop> LoopsOf(const Filled& filled) {
    return GridOutlineRendererCtrl::BuildLoops(GridOutlineRendererCtrl::BuildEdges(filled));
}

TEST(GridOutlineLoopsTest, OneCellGivesOneLoopOfFourCorners) {
    const auto loops = LoopsOf({{true}});
    ASSERT_EQ(loops.size(), 1u);
    // Comparing whole loops fixes the starting corner and the direction as well: bottom left
    // first, then along the bottom, since row 0 spans y from 0 to 1.
    EXPECT_EQ(loops[0], (Loop{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
}

TEST(GridOutlineLoopsTest, AtADiagonalCornerTheChainTakesTheLargestSignedTurn) {
    // Coming along the bottom of (0, 0) into the shared corner (1, 1), the
    // chain can turn back up (-90), run on (0) or turn down (+90): it turns
    // down, round the other cell, and comes back through the corner.
    const auto loops = LoopsOf({{true, false}, {false, true}});
    ASSERT_EQ(loops.size(), 1u);
    // The two cells have eight sides and share none, so the single loop has eight points, with (1,
    // 1) in it twice.
    EXPECT_EQ(loops[0], (Loop{{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {0, 0}}));
}

TEST(GridOutlineLoopsTest, ARingGivesAnOuterAndAnInnerLoop) {
    const auto loops = LoopsOf({{true, true, true}, {true, false, true}, {true, true, true}});
    ASSERT_EQ(loops.size(), 2u);
    // A loop has a point at every grid corner it passes, not just where it turns: 4 x 3 = 12
    // outside and 4 round the hole. Summing the sizes leaves the order of the two loops open.
    EXPECT_EQ(loops[0].size() + loops[1].size(), 12u + 4u);
}

TEST(GridOutlineLoopsTest, EdgesBetweenFilledCellsAreLeftOut) {
    // Two cells have 8 sides; the side between them belongs to both and drops out twice, which
    // leaves 6.
    EXPECT_EQ(GridOutlineRendererCtrl::BuildEdges({{true, true}}).size(), 6u);
    EXPECT_TRUE(GridOutlineRendererCtrl::BuildEdges({{false, false}, {false}}).empty());
    EXPECT_TRUE(LoopsOf({}).empty());
}

TEST(GridOutlineEdgeTest, AReversedEdgeIsTheSameEdgeAndHashesAlike) {
    const GridOutlineEdge edge{{1, 2}, {3, 2}}, reversed{{3, 2}, {1, 2}}, other{{1, 2}, {3, 3}};
    EXPECT_EQ(edge, reversed);
    EXPECT_FALSE(edge == other);
    // Hashed containers need equal keys to hash alike, so the hash has to ignore direction just as
    // == does. Unequal edges may still collide, so their hashes are not compared.
    EXPECT_EQ(GridOutlineEdgeHash{}(edge), GridOutlineEdgeHash{}(reversed));
}

struct OffsetCase {
    // Doubles as the suffix of the test's name, so it must be unique and free of spaces.
    const char* name;
    Loop loop;
    float offset;
    std::size_t point;
    float distance;  // how far that point moves
};
// GoogleTest finds this by argument-dependent lookup and prints a failing case by name instead of
// as raw bytes.
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class GridOutlineOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(GridOutlineOffsetTest, PointsMoveAlongTheirCornerNormals) {
    const OffsetCase& c = GetParam();
    const Loop moved = GridOutlineRendererCtrl::OffsetLoop(c.loop, c.offset);
    ASSERT_EQ(moved.size(), c.loop.size());
    // Just the length of the move is compared; its direction is checked by
    // AnOffsetPushesTheLoopOut.
    EXPECT_NEAR(Vector2::Distance(moved[c.point], c.loop[c.point]), c.distance, 1e-5f);
}

const Loop kSquare{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
// An L of three cells: (1, 1) is the corner that turns the other way.
const Loop kEll{{0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}};

// At a right angle both sides move out by 0.1, so the corner moves 0.1 * sqrt(2), about 0.141;
// between two sides in line it moves 0.1. The sharp corner has an angle of about 11.3 degrees,
// where a full mitre would reach 0.1 / sin(5.65), about 1.02, so the expected 0.25 shows the cap
// at work. Two points enclose nothing and stay where they are.
INSTANTIATE_TEST_SUITE_P(
    Offsets, GridOutlineOffsetTest,
    ::testing::Values(OffsetCase{"noOffset", kSquare, 0.0f, 0, 0.0f},
                      OffsetCase{"squareCorner", kSquare, 0.1f, 0, 0.1f * std::sqrt(2.0f)},
                      OffsetCase{"straightRun", kEll, 0.1f, 1, 0.1f},
                      OffsetCase{"innerCorner", kEll, 0.1f, 4, 0.1f * std::sqrt(2.0f)},
                      OffsetCase{"sharpCornerCapped", Loop{{0, 0}, {1, 0}, {0, 0.2f}}, 0.1f, 1, 0.25f},
                      OffsetCase{"twoPointsUnchanged", Loop{{0, 0}, {1, 0}}, 0.1f, 1, 0.0f}),
    [](const ::testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

class GridOutlineRendererTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = engine::SceneObject::Create("Outline");
        // The owner stays off until the fields below are set, so the component wakes with its
        // prefab and sizes in place.
        owner->SetActive(false);
        visual = engine::SceneObject::Create("VisualParent", owner);
        auto* templateObject = engine::SceneObject::Create("Line", owner);
        // The template is switched off, so a line copied from it has to be switched on before it
        // shows; the tests look at activeInHierarchy for that.
        templateObject->SetActive(false);
        prefab = templateObject->AddComponent<engine::LineRenderer>();
        prefab->sharedMaterial = std::make_shared<engine::Material>("Outline");
        // A marker value: finding it on the runtime material shows that the properties were copied
        // too.
        prefab->sharedMaterial->SetFloat("_Glow", 0.5f);
        outline = owner->AddComponent<GridOutlineRendererCtrl>();
        outline->lineRendererPrefab = prefab;
        outline->lineWidth = 0.2f;
        outline->cornerVertices = 4;
        outline->zOffset = -0.5f;
        owner->SetActive(true);
        StepFrame();
    }

    // Turns a pattern into grid[row][column], with null for an unfilled place. The cells are
    // created outside the owner, so they never count among the visual parent's children.
    GridOutlineRendererCtrl::CellGrid Grid(const Filled& filled) {
        GridOutlineRendererCtrl::CellGrid grid;
        for (const auto& row : filled) {
            auto& cells = grid.emplace_back();
            for (const bool on : row)
                cells.emplace_back(on ? engine::SceneObject::Create("Cell")->AddComponent<TileCell>() : nullptr);
        }
        return grid;
    }

    engine::SceneObject* owner = nullptr;
    engine::SceneObject* visual = nullptr;
    engine::LineRenderer* prefab = nullptr;
    GridOutlineRendererCtrl* outline = nullptr;
};

TEST_F(GridOutlineRendererTest, EachLoopGetsALineFromTheTemplateUnderTheVisualParentWithTheRuntimeMaterial) {
    outline->ShowEdges(Grid({{true, true, true}, {true, false, true}, {true, true, true}}));
    ASSERT_EQ(outline->LineRenderers().size(), 2u);
    ASSERT_NE(outline->RuntimeMaterial(), nullptr);
    EXPECT_NE(outline->RuntimeMaterial(), prefab->sharedMaterial) << "a copy";
    EXPECT_FLOAT_EQ(outline->RuntimeMaterial()->GetFloat("_Glow"), 0.5f);
    for (const auto& line : outline->LineRenderers()) {
        EXPECT_EQ(line->sceneObject()->parent(), visual);
        EXPECT_TRUE(line->sceneObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(line->startWidth, 0.2f);
        EXPECT_FLOAT_EQ(line->endWidth, 0.2f);
        EXPECT_EQ(line->numCornerVertices, 4);
        EXPECT_TRUE(line->loop);
        EXPECT_EQ(line->sharedMaterial, outline->RuntimeMaterial());
    }

    outline->HideEdges();
    EXPECT_TRUE(outline->LineRenderers().empty());
    EXPECT_TRUE(outline->Outlines().empty());
    // The lists are empty at once, but the child count is read a frame later, when the destroyed
    // objects have left the scene.
    StepFrame();
    EXPECT_EQ(visual->childCount(), 0) << "the lines are destroyed";
}

TEST_F(GridOutlineRendererTest, AnEmptyOrMissingGridDrawsNothing) {
    outline->ShowEdges(Grid({{true}}));
    // A grid without filled cells clears the earlier outline, whereas the null passed further down
    // leaves it standing.
    outline->ShowEdges(Grid({{false, false}, {false, false}}));
    EXPECT_TRUE(outline->LineRenderers().empty());
    outline->ShowEdges(Grid({{true}}));
    outline->ShowEdges(nullptr);
    EXPECT_EQ(outline->LineRenderers().size(), 1u) << "no grid changes nothing";
}

TEST_F(GridOutlineRendererTest, ADeadCellIsAnEmptySlot) {
    auto grid = Grid({{true, true}});
    // The grid keeps its entry for the destroyed cell. Were that still counted as filled, the loop
    // would have 6 points round two cells instead of 4 round one.
    engine::DestroyImmediate(grid[0][1]->sceneObject());
    outline->ShowEdges(grid);
    ASSERT_EQ(outline->Outlines().size(), 1u);
    EXPECT_EQ(outline->Outlines()[0].size(), 4u);
}

TEST_F(GridOutlineRendererTest, PositionsOnASixByFiveGrid) {
    // Rows 6, columns 5: a point (x, y) is drawn at (x - 3, 5 - y - 2).
    auto grid = Grid(Filled(6, std::vector<bool>(5, false)));
    // Row 2, column 3 gives a loop starting at (3, 3), its bottom left, which lands on (3 - 3, 5 -
    // 3 - 2) = (0, 0). The next point, (4, 3), lands on (1, 0), and the top edge at y = 2 lands on
    // 1.
    grid[2][3] = engine::SceneObject::Create("Cell")->AddComponent<TileCell>();
    outline->ShowEdges(grid);
    ASSERT_EQ(outline->LineRenderers().size(), 1u);
    const engine::LineRenderer& line = *outline->LineRenderers()[0];
    EXPECT_FALSE(line.useWorldSpace) << "the outline moves with its parent";
    const std::vector<engine::Vector3> expected{{0, 0, -0.5f}, {1, 0, -0.5f}, {1, 1, -0.5f}, {0, 1, -0.5f}};
    ASSERT_EQ(line.positionCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(line.GetPosition(i).x, expected[static_cast<std::size_t>(i)].x) << i;
        EXPECT_FLOAT_EQ(line.GetPosition(i).y, expected[static_cast<std::size_t>(i)].y) << i;
        EXPECT_FLOAT_EQ(line.GetPosition(i).z, -0.5f);
    }
    // Every cell's outline is the same shift of its grid place.
    EXPECT_EQ(GridOutlineRendererCtrl::OutlinePosition({0, 0}, 6, 5, 0), (engine::Vector3{-3, 3, 0}));
    // The far corner: 5 - 3 = 2 and 5 - 6 - 2 = -3.
    EXPECT_EQ(GridOutlineRendererCtrl::OutlinePosition({5, 6}, 6, 5, 0), (engine::Vector3{2, -3, 0}));
}

TEST_F(GridOutlineRendererTest, AnOffsetPushesTheLoopOut) {
    outline->normalOffset = 0.1f;
    outline->ShowEdges(Grid({{true}}));
    ASSERT_EQ(outline->Outlines().size(), 1u);
    const Loop& loop = outline->Outlines()[0];
    // The loop starts at the bottom left corner (0, 1). Outwards is left and down, and grid y
    // grows downwards, so it becomes (-0.1, 1.1).
    EXPECT_NEAR(loop[0].x, -0.1f, 1e-5f);
    EXPECT_NEAR(loop[0].y, 1.1f, 1e-5f);
}

}  // namespace
}  // namespace lexiburst
