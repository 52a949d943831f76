/*
 * Runs the arc move and scale controllers frame by frame and checks when their callbacks fire and
 * where the target ends up. Execute starts a command that takes several frames, and disabling the
 * object puts the target back as it was. Without command data a controller has nothing to run and
 * calls the caller back at once.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/tiles/arc_move_command_ctrl.h"
#include "board/tiles/scale_command_ctrl.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class TilesCommandCtrlTest : public test::EngineTest {};

TEST_F(TilesCommandCtrlTest, AnArcMoveRunsItsCommandBetweenItsCallbacks) {
    auto* object = engine::SceneObject::Create("Counter");
    object->SetActive(false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* ctrl = object->AddComponent<ArcMoveCommandCtrl>();
    // The command data is set while the object is inactive, so the controller already has it on
    // activation.
    ctrl->arcMoveData = std::make_shared<ArcAnchorSequencerCommandSo>();
    object->SetActive(true);
    std::vector<std::string> order;
    ctrl->onMoveStarted.Add([&] { order.push_back("started"); });
    ctrl->onMoveCompleted.Add([&] { order.push_back("completed"); });

    // The move covers 500 units, the length of (300, 400), so a position part of the way along has
    // a magnitude between 0 and 500.
    ctrl->Execute({0, 0}, {300, 400}, [&] { order.push_back("onComplete"); });
    EXPECT_EQ(order, (std::vector<std::string>{"started"})) << "the arc takes its time";
    StepFrames(10);
    const engine::Vector2 midway = rect->anchoredPosition();
    EXPECT_GT(midway.magnitude(), 0.0f);
    EXPECT_LT(midway.magnitude(), 500.0f);
    ASSERT_TRUE(StepUntil([&] { return order.size() == 3; }));
    // The caller's own callback comes before the completed event, so listeners of that event run
    // after the caller has been told.
    EXPECT_EQ(order, (std::vector<std::string>{"started", "onComplete", "completed"}));
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{300, 400}));
    EXPECT_EQ(ctrl->MoveTarget(), rect);

    object->SetActive(false);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 0})) << "disabling restores the target";
}

TEST_F(TilesCommandCtrlTest, WithoutACommandTheCallerHearsTheEndAtOnce) {
    auto* arc = engine::SceneObject::Create("Arc")->AddComponent<ArcMoveCommandCtrl>();
    auto* scale = engine::SceneObject::Create("Scale")->AddComponent<ScaleCommandCtrl>();
    int started = 0;
    int done = 0;
    arc->onMoveStarted.Add([&] { ++started; });
    scale->onScaleStarted.Add([&] { ++started; });
    // Neither controller has command data. The two calls with a callback bring done to 2, the call
    // with a null callback must simply do nothing, and the started events stay silent.
    arc->Execute({0, 0}, {1, 1}, [&] { ++done; });
    scale->Execute(engine::Vector3(2, 2, 2), [&] { ++done; });
    scale->Execute(engine::Vector3(2, 2, 2), nullptr);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(started, 0);
}

TEST_F(TilesCommandCtrlTest, AScaleStartsFromTheTargetsScaleAndIsUndoneWhenDisabled) {
    auto* object = engine::SceneObject::Create("Scaled");
    object->SetActive(false);
    auto* target = engine::CreateUIObject("Target", object);
    // A starting scale of 0.5 differs from both the end value and a plain scale of 1, so the later
    // check proves that this exact value is restored.
    target->transform().localScale = engine::Vector3(0.5f, 0.5f, 1);
    auto* ctrl = object->AddComponent<ScaleCommandCtrl>();
    ctrl->scaleTarget = target;
    ctrl->scaleData = std::make_shared<ScaleSequencerCommandSo>();
    object->SetActive(true);
    int completed = 0;
    ctrl->onScaleCompleted.Add([&] { ++completed; });

    ctrl->Execute(engine::Vector3(2, 2, 2), nullptr);
    EXPECT_EQ(completed, 0) << "the scale takes its time";
    StepFrames(15);
    EXPECT_GT(target->transform().localScale.x, 0.5f);
    EXPECT_LT(target->transform().localScale.x, 2.0f);
    ASSERT_TRUE(StepUntil([&] { return completed == 1; }));
    EXPECT_EQ(target->transform().localScale, engine::Vector3(2, 2, 2));
    object->SetActive(false);
    EXPECT_EQ(target->transform().localScale, engine::Vector3(0.5f, 0.5f, 1));

    // The second run is cut off after 5 frames. The 60 frames that follow give a leftover command
    // time to show itself: it may neither write the scale again nor raise the completed event, so
    // the count stays at 1.
    object->SetActive(true);
    ctrl->Execute(engine::Vector3(3, 3, 3), nullptr);
    StepFrames(5);
    object->SetActive(false);
    StepFrames(60);
    EXPECT_EQ(target->transform().localScale, engine::Vector3(0.5f, 0.5f, 1)) << "a scale cut short stays undone";
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace lexiburst
