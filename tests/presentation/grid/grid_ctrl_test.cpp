/*
 * Checks how a grid component fills a container with cells built from a prefab: their order, names
 * and positions, what repeated runs do, and generation at start. The tests share one wired-up grid
 * and give it a size and gaps before generating.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "presentation/grid/grid_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class GridCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* object = engine::SceneObject::Create("Grid");
        container = engine::SceneObject::Create("Container", object);
        prefab = engine::SceneObject::Create("CellTemplate");
        grid = object->AddComponent<GridCtrl>();
        grid->cellPrefab = prefab;
        grid->gridContainer = container;
    }

    engine::SceneObject* container = nullptr;
    engine::SceneObject* prefab = nullptr;
    GridCtrl* grid = nullptr;
};

TEST_F(GridCtrlTest, CellsAreNamedAndPlacedColumnThenRowThenLayer) {
    // The log shows the size as given, but a depth of 0 is raised to 1, so 2 x 3 x 1 gives 6
    // cells. The row index changes faster than the column. Cell (1, 2, 0) sits at x = 1 * (1 +
    // 0.5) = 1.5 and y = 2.
    grid->Generate(GridData{2, 3, 0, 0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Generate Grid: 2,3,0"));
    ASSERT_EQ(grid->Cells.size(), 6u);
    EXPECT_EQ(grid->Cells[0]->name(), "Cell (0, 0, 0)");
    EXPECT_EQ(grid->Cells[1]->name(), "Cell (0, 1, 0)");
    EXPECT_EQ(grid->Cells[5]->name(), "Cell (1, 2, 0)");
    EXPECT_EQ(grid->Cells[5]->transform().localPosition, (engine::Vector3{1.5f, 2.0f, 0.0f}));
    EXPECT_EQ(grid->Cells[5]->parent(), container);
    EXPECT_EQ(grid->gridData.z, 1);
}

TEST_F(GridCtrlTest, ALaterRunAddsToTheCellsOfEarlierOnes) {
    grid->gridData = GridData{1, 1, 2, 0.0f, 0.0f, 1.0f};
    grid->Generate();
    grid->Generate();
    ASSERT_EQ(grid->Cells.size(), 4u);
    // Second layer: z = 1 * (1 + 1) = 2.
    EXPECT_EQ(grid->Cells[1]->transform().localPosition, (engine::Vector3{0.0f, 0.0f, 2.0f}));
    EXPECT_EQ(container->children().size(), 4u);
}

TEST_F(GridCtrlTest, OnStartItGeneratesOnlyWhenAsked) {
    grid->gridData = GridData{1, 1, 1, 0.0f, 0.0f, 0.0f};
    StepFrame();
    EXPECT_TRUE(grid->Cells.empty());
    auto* other = engine::SceneObject::Create("Other")->AddComponent<GridCtrl>();
    other->cellPrefab = prefab;
    // Set before the first frame, because the flag is acted on then.
    other->generateOnStart = true;
    other->gridData = GridData{1, 2, 1, 0.0f, 0.0f, 0.0f};
    StepFrame();
    EXPECT_EQ(other->Cells.size(), 2u);
}

}  // namespace
}  // namespace lexiburst
