/*
 * Checks that the camera is sized and moved so that a box fills its anchor rectangle on a 1080 x
 * 1920 screen, and that GameplayCameraManager reports what the camera then sees. Results are
 * mostly judged in pixels: a world box is projected through the fitted camera and compared with
 * the rectangle it should occupy. The parameterised tests run the whole path, from cell objects
 * through BoardPositioningCtrl to the resizer, with a safe area smaller than the screen.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/physics2d/object_bounds.h"
#include "presentation/board_layout/board_positioning_ctrl.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "presentation/board_layout/orthographic_camera_bounds_resizer.h"
#include "tests/presentation/board_layout/board_layout_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

class CameraFitTest : public test::EngineTest {
protected:
    void SetUp() override {
        camera = test::MakeCamera({0, 0, -10}, 5);
        resizer = camera->sceneObject()->AddComponent<OrthographicCameraBoundsResizer>();
        resizer->targetCamera = camera;
    }

    // The box's corners as screen pixels.
    Rect OnScreen(const Bounds& box) const {
        // The camera isn't rotated, so the box's lower and upper corners stay the lower and upper
        // corners on screen and two points are enough.
        const Vector3 lo = camera->WorldToScreenPoint(box.min());
        const Vector3 hi = camera->WorldToScreenPoint(box.max());
        return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    engine::Camera* camera = nullptr;
    OrthographicCameraBoundsResizer* resizer = nullptr;
};

TEST_F(CameraFitTest, OnTheWholeScreenTheCameraCentersOnTheBoxLimitedByTheTighterSide) {
    struct Case {
        Bounds box;
        float size;
    };
    const float aspect = 1080.0f / 1920.0f;
    // The needed size is the larger of half the height and half the width divided by the aspect,
    // 0.5625. The tall box needs 12 / 2 = 6 against 2 / 0.5625 = 3.56; the wide one needs 4 /
    // 0.5625 = 7.11 against 1.
    const std::vector<Case> cases{
        {Bounds({2, 3, 0}, {4, 12, 0}), 6.0f},             // tall: limited by height
        {Bounds({-1, 0, 0}, {8, 2, 0}), 4.0f / aspect},    // wide: limited by width
    };
    for (const auto& c : cases) {
        resizer->Fit(c.box);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
        EXPECT_FLOAT_EQ(camera->transform().position().x, c.box.center.x);
        EXPECT_FLOAT_EQ(camera->transform().position().y, c.box.center.y);
        // A fit moves the camera in x and y only; its depth has to stay, or the board could end up
        // behind it.
        EXPECT_FLOAT_EQ(camera->transform().position().z, -10.0f);
    }
}

TEST_F(CameraFitTest, AnchorsOutsideTheUnitRangeAreClampedAndTheTopAlignmentHoldsTheTopEdge) {
    // Clamping turns these anchors into x 0 to 1 and y 0.5 to 1, the upper half of the screen.
    resizer->anchorMin = {-1, 0.5f};
    resizer->anchorMax = {2, 1.5f};
    resizer->alignToTopOfAnchor = true;
    // A wide box: the width limits it, and it rides at the top of the upper half.
    const Bounds box({0, 0, 0}, {4, 1, 0});
    resizer->Fit(box);
    const Rect shown = OnScreen(box);
    // Four units across 1080 pixels make 270 pixels a unit, so the box is 270 high in a space of
    // 960. Centred, its top edge would be at 1575; the alignment puts it at 1920.
    EXPECT_NEAR(shown.yMax(), 1920.0f, 0.5f);
    EXPECT_NEAR(shown.xMin(), 0.0f, 0.5f);
    EXPECT_NEAR(shown.xMax(), 1080.0f, 0.5f);
}

TEST_F(CameraFitTest, NothingChangesWithoutACameraOrForAnEmptyBoxOrAnchorRectangle) {
    resizer->Fit(Bounds());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    // Both anchors share x 0.5, so the rectangle has no width and no camera size could make the
    // box fit.
    resizer->anchorMin = {0.5f, 0.5f};
    resizer->anchorMax = {0.5f, 1.0f};
    resizer->Fit(Bounds({0, 0, 0}, {2, 2, 0}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    resizer->targetCamera = nullptr;
    // The anchors now span a real rectangle again, which leaves the missing camera as the one
    // reason for nothing to change.
    resizer->anchorMax = {1, 1};
    resizer->Fit(Bounds({0, 0, 0}, {2, 2, 0}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

// The board sizes are chosen so that one is limited by its height and the other by its width.
struct BoardCase {
    int rows;
    int columns;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case "6x5" instead of
// dumping the bytes of the struct. It has to stay in the namespace of BoardCase for that.
void PrintTo(const BoardCase& board, std::ostream* out) { *out << board.rows << "x" << board.columns; }

class BoardFitTest : public CameraFitTest, public ::testing::WithParamInterface<BoardCase> {};

// Laid out as the board manager does, on a phone with a notch and a home
// bar: the board keeps inside the safe area's anchor rectangle (5 % at the
// sides, the lower fifth and the upper quarter left to the HUD) and fills it
// along its tighter side.
TEST_P(BoardFitTest, TheBoardFitsInsideTheSafeAreaWithItsMargins) {
    const auto [rows, columns] = GetParam();
    // 60 pixels are kept free at the bottom and 90 at the top, which leaves a height of 1770.
    const Rect safe{0, 60, 1080, 1920 - 60 - 90};
    engine::SafeArea::Set(safe);
    resizer->anchorMin = {0.05f, 0.2f};
    resizer->anchorMax = {0.95f, 0.75f};
    // Anchors are fractions of the safe area, not of the screen. The rectangle starts at x 54 and
    // y 60 + 354 = 414, and is 972 wide and 973.5 high.
    const Rect allowed{safe.x + 0.05f * safe.width, safe.y + 0.2f * safe.height, 0.9f * safe.width,
                       0.55f * safe.height};

    auto* positioning = engine::SceneObject::Create("BoardPositioning")->AddComponent<BoardPositioningCtrl>();
    positioning->cameraBoundsFitter = resizer;
    int completed = 0;
    GameEvents::BoardPositioningCompleted.Add([&] { ++completed; });
    BoardPositioningCtrl::CellObjects cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells.emplace_back(test::MakeCellObject({static_cast<float>(column), static_cast<float>(rows - row), 0}));
    }
    positioning->FitAndPositionExternals(cells);
    // The fitting takes several frames, and everything below measures through the moved camera, so
    // the test stops here if the event doesn't come within ten steps.
    ASSERT_TRUE(StepUntil([&] { return completed == 1; }, 10, 0.05));

    const float tolerance = 0.5f;  // pixels
    for (const auto& cell : cells) {
        const Rect shown = OnScreen(engine::GetObjectBounds(*cell.Get()));
        EXPECT_GE(shown.xMin(), allowed.xMin() - tolerance);
        EXPECT_LE(shown.xMax(), allowed.xMax() + tolerance);
        EXPECT_GE(shown.yMin(), allowed.yMin() - tolerance);
        EXPECT_LE(shown.yMax(), allowed.yMax() + tolerance);
    }
    // The box is measured again from the remembered cells, now that the camera stands in its final
    // place.
    const Rect board = OnScreen(positioning->GetBoundsToFit());
    // With 6 rows and 5 columns a cell can be 972 / 5 = 194.4 or 973.5 / 6 = 162.25 pixels, and
    // the smaller value makes the height fill. With 8 x 8 it is 121.5 against 121.7, so the width
    // fills.
    const bool fillsWidth = std::abs(board.width - allowed.width) < 1.0f;
    const bool fillsHeight = std::abs(board.height - allowed.height) < 1.0f;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "the board is as large as the rectangle allows";
    EXPECT_NEAR(board.center().x, allowed.center().x, tolerance);
    EXPECT_NEAR(board.center().y, allowed.center().y, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardFitTest, ::testing::Values(BoardCase{6, 5}, BoardCase{8, 8}));

TEST_F(CameraFitTest, TheCameraManagerGivesTheVisibleBox) {
    camera->transform().localPosition = {1, -2, -10};
    // A size of 5 gives a visible height of 10, and the aspect of 0.5 halves that to a width of 5.
    camera->SetAspect(0.5f);
    auto* manager = camera->sceneObject()->AddComponent<GameplayCameraManager>();
    ASSERT_EQ(GameplayCameraManager::Instance(), manager);
    EXPECT_EQ(manager->Camera(), camera);
    EXPECT_FLOAT_EQ(manager->CameraHeight(), 10.0f);
    EXPECT_FLOAT_EQ(manager->CameraWidth(), 5.0f);
    const Bounds visible = manager->ViewportBounds();
    // The box lies in the plane z 0 with no depth, although the camera stands at z -10.
    EXPECT_EQ(visible.center, (Vector3{1, -2, 0}));
    EXPECT_EQ(visible.size(), (Vector3{5, 10, 0}));
}

// The fixture's camera exists in the scene, so this also shows that the manager looks for a camera
// on its own object and doesn't borrow another one.
TEST_F(CameraFitTest, ACameraManagerWithoutACameraSeesNothing) {
    auto* manager = engine::SceneObject::Create("NoCamera")->AddComponent<GameplayCameraManager>();
    EXPECT_EQ(manager->Camera(), nullptr);
    EXPECT_FLOAT_EQ(manager->CameraWidth(), 0.0f);
    EXPECT_EQ(manager->ViewportBounds(), Bounds());
}

}  // namespace
}  // namespace lexiburst
