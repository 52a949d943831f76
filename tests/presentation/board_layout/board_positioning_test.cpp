/*
 * Checks how BoardPositioningCtrl measures the board's cells and passes the resulting box to its
 * fitters. The recording fitters override the fit calls and append to one shared log, so a test
 * can compare the whole order of calls as a list of strings. A fitting spreads over three steps:
 * the box is measured, the fitters run, then the completion event is raised. Tests therefore
 * advance frames between handing over a grid and reading the log, while RefitNow is read straight
 * after the call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "presentation/board_layout/board_positioning_ctrl.h"
#include "tests/presentation/board_layout/board_layout_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Bounds;
using engine::Vector3;

// The list is a function-local static that outlives a single test, so SetUp has to clear it before
// entries are compared.
std::vector<std::string>& FitLog() {
    static std::vector<std::string> log;
    return log;
}

class RecordingCameraFitter : public OrthographicCameraBoundsResizer {
public:
    void Fit(const Bounds& bounds) override {
        FitLog().push_back("camera");
        fitted = bounds;
    }
    // Holds the box of the latest fit, because the log shows that a fit took place but not on
    // what.
    Bounds fitted;
};

class RecordingHoleFitter : public InverseMaskFitterCtrl {
public:
    void Fit(const Bounds&) override { FitLog().push_back("hole"); }
};

class RecordingSpriteFitter : public SpriteFitToBoundsCtrl {
public:
    explicit RecordingSpriteFitter(std::string label) : label(std::move(label)) {}
    // The wait flag goes into the log text, so a comparison of the log also checks how the sprite
    // fit was asked for.
    void FitSpriteToBounds(const Bounds&, bool waitForFrame) override {
        FitLog().push_back(label + (waitForFrame ? " after a frame" : " at once"));
    }
    std::string label;
};

class RecordingLayoutFitter : public GridLayoutFitToBoundsCtrl {
public:
    void Fit(const Bounds&) override { FitLog().push_back("layout"); }
};

class BoardPositioningTest : public test::EngineTest {
protected:
    void SetUp() override {
        FitLog().clear();
        positioning = engine::SceneObject::Create("BoardPositioning")->AddComponent<BoardPositioningCtrl>();
        // The log entry shows where the event falls among the fitters, and the counter shows
        // whether it is raised more than once.
        GameEvents::BoardPositioningCompleted.Add([this] {
            FitLog().push_back("completed");
            ++completions;
        });
    }

    // A rows × columns grid laid out like the board's: column to the right,
    // higher rows lower.
    static BoardPositioningCtrl::CellObjects Grid(int rows, int columns) {
        BoardPositioningCtrl::CellObjects cells;
        // Row 0 lies at y = rows and the last row at y = 1. A 2 × 2 grid has centres at x 0 and 1
        // and y 2 and 1, so its box runs from (-0.5, 0.5) to (1.5, 2.5).
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                cells.emplace_back(test::MakeCellObject({static_cast<float>(column), static_cast<float>(rows - row), 0}));
        }
        return cells;
    }

    // Frames long enough for a fixed step in each.
    void Step() { StepFrame(0.05); }

    BoardPositioningCtrl* positioning = nullptr;
    int completions = 0;
};

TEST_F(BoardPositioningTest, OneCellGivesItsBoundsEnlargedToItsPosition) {
    // The renderer sits two units right of the object's position.
    BoardPositioningCtrl::CellObjects cells{test::MakeCellObject({3, 4, 0}, {2, 0, 0})};
    const Bounds box = BoardPositioningCtrl::GetBoundsToFit(cells);
    // The renderer's centre is at x 3 + 2 = 5, so it covers x 4.5 to 5.5 and y 3.5 to 4.5. Taking
    // in the object's position (3, 4) moves only the left edge, from 4.5 to 3.
    EXPECT_EQ(box.min(), (Vector3{3, 3.5f, 0}));
    EXPECT_EQ(box.max(), (Vector3{5.5f, 4.5f, 0}));
}

TEST_F(BoardPositioningTest, TheBoxHoldsEveryCellAndSkipsGoneOnes) {
    auto cells = Grid(3, 4);
    // Losing the corner cell at (0, 3) leaves the box as it was: the rest of row 0 still reaches y
    // 3.5, and the rows below still reach x -0.5. Had either empty slot been counted as a point at
    // the origin, the lower edge would be 0 instead of 0.5.
    engine::Destroy(cells.front().Get());
    cells.emplace_back(nullptr);
    const Bounds box = BoardPositioningCtrl::GetBoundsToFit(cells);
    EXPECT_EQ(box.min(), (Vector3{-0.5f, 0.5f, 0}));
    EXPECT_EQ(box.max(), (Vector3{3.5f, 3.5f, 0}));
    EXPECT_EQ(BoardPositioningCtrl::GetBoundsToFit({}), Bounds());
}

TEST_F(BoardPositioningTest, TheFittersRunInOrderAfterAFixedStepAndAFrameAndTheEventAFrameLater) {
    auto* object = positioning->sceneObject();
    auto* camera = object->AddComponent<RecordingCameraFitter>();
    positioning->cameraBoundsFitter = camera;
    positioning->gridHoleFitter = object->AddComponent<RecordingHoleFitter>();
    // The null entry stands between two real fitters to show that a gap doesn't end the loop over
    // the list.
    positioning->spriteFitters = {object->AddComponent<RecordingSpriteFitter>("frame"), nullptr,
                                  object->AddComponent<RecordingSpriteFitter>("shadow")};
    positioning->gridLayoutFitter = object->AddComponent<RecordingLayoutFitter>();

    positioning->FitAndPositionExternals(Grid(2, 2));
    EXPECT_TRUE(FitLog().empty());
    Step();
    EXPECT_TRUE(FitLog().empty()) << "the box is measured after the fixed step; the fit waits a frame";
    Step();
    // The sprite fitters are told not to wait, as the controller has already let a frame pass
    // before it calls them.
    EXPECT_EQ(FitLog(), (std::vector<std::string>{"camera", "hole", "frame at once", "shadow at once", "layout"}));
    EXPECT_EQ(camera->fitted.min(), (Vector3{-0.5f, 0.5f, 0}));
    EXPECT_EQ(camera->fitted.max(), (Vector3{1.5f, 2.5f, 0}));
    Step();
    EXPECT_EQ(FitLog().back(), "completed");
    EXPECT_EQ(completions, 1);
    // Further steps show that the sequence ends after one event and doesn't start over.
    StepFrames(3, 0.05);
    EXPECT_EQ(completions, 1);
}

TEST_F(BoardPositioningTest, MissingFittersAreSkippedAndTheEventIsStillRaised) {
    auto* camera = positioning->sceneObject()->AddComponent<RecordingCameraFitter>();
    positioning->cameraBoundsFitter = camera;
    positioning->spriteFitters = {nullptr};
    positioning->FitAndPositionExternals(Grid(1, 1));
    // Three steps cover the measuring, the fit and the event.
    StepFrames(3, 0.05);
    EXPECT_EQ(FitLog(), (std::vector<std::string>{"camera", "completed"}));

    // Even with no camera fitter at all the listeners hear the board is placed.
    FitLog().clear();
    positioning->cameraBoundsFitter = nullptr;
    positioning->FitAndPositionExternals(Grid(1, 1));
    StepFrames(3, 0.05);
    EXPECT_EQ(FitLog(), (std::vector<std::string>{"completed"}));
}

TEST_F(BoardPositioningTest, ARefitRunsTheFittersAtOnceOnTheLastCellsWithoutTheEvent) {
    auto* object = positioning->sceneObject();
    auto* camera = object->AddComponent<RecordingCameraFitter>();
    positioning->cameraBoundsFitter = camera;
    positioning->spriteFitters = {object->AddComponent<RecordingSpriteFitter>("frame")};
    EXPECT_FALSE(positioning->RefitNow()) << "no cells handed over yet";
    EXPECT_TRUE(FitLog().empty());

    auto cells = Grid(2, 3);
    positioning->FitAndPositionExternals(cells);
    StepFrames(3, 0.05);
    // Dropping the entries of the first fitting, its "completed" included, makes the next
    // comparison prove that a refit raises no event.
    FitLog().clear();
    EXPECT_TRUE(positioning->RefitNow());
    EXPECT_EQ(FitLog(), (std::vector<std::string>{"camera", "frame at once"}));
    // Two rows of three columns have their outermost centres at x 2 and y 2, so half a cell more
    // gives 2.5 on both axes.
    EXPECT_EQ(camera->fitted.max(), (Vector3{2.5f, 2.5f, 0}));

    // The controller's handles don't keep the cells alive. Once the objects are destroyed the
    // remembered list has nothing left to measure, and RefitNow reports false without calling a
    // fitter.
    for (const auto& cell : cells) engine::Destroy(cell.Get());
    FitLog().clear();
    EXPECT_FALSE(positioning->RefitNow()) << "the cells are gone";
    EXPECT_TRUE(FitLog().empty());
}

TEST_F(BoardPositioningTest, ANewGridReplacesAFittingUnderWay) {
    auto* camera = positioning->sceneObject()->AddComponent<RecordingCameraFitter>();
    positioning->cameraBoundsFitter = camera;
    positioning->FitAndPositionExternals(Grid(1, 1));
    // After one step the first grid is measured but not yet fitted, so the second call arrives in
    // the middle of the sequence.
    Step();
    positioning->FitAndPositionExternals(Grid(3, 3));
    StepFrames(4, 0.05);
    // One "camera" and one "completed" mean the first sequence was dropped; had both run on, each
    // entry would appear twice.
    EXPECT_EQ(FitLog(), (std::vector<std::string>{"camera", "completed"}));
    // The box is that of the 3 × 3 grid; the single cell would have given (0.5, 1.5).
    EXPECT_EQ(camera->fitted.max(), (Vector3{2.5f, 3.5f, 0}));
}

TEST_F(BoardPositioningTest, AGridOfComponentsIsTakenRowByRow) {
    // The rows differ in length and one slot is null. Of the three slots two hold a component, and
    // they come out in row order as the objects that carry them.
    std::vector<std::vector<engine::MeshRenderer*>> grid(2);
    grid[0] = {test::MakeCellObject({0, 1, 0})->GetComponent<engine::MeshRenderer>(), nullptr};
    grid[1] = {test::MakeCellObject({5, 0, 0})->GetComponent<engine::MeshRenderer>()};
    const auto cells = BoardPositioningCtrl::CellObjectsOf(grid);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].Get(), grid[0][0]->sceneObject());
    EXPECT_EQ(cells[1].Get(), grid[1][0]->sceneObject());

    // Handles do as well, and a gone one is an empty slot.
    std::vector<std::vector<engine::Ref<engine::MeshRenderer>>> handles{{grid[0][0], grid[1][0]}};
    // The object is destroyed after the handles were taken, so the second handle turns empty and
    // only the first cell is left.
    engine::Destroy(grid[1][0]->sceneObject());
    EXPECT_EQ(BoardPositioningCtrl::CellObjectsOf(handles).size(), 1u);
}

}  // namespace
}  // namespace lexiburst
