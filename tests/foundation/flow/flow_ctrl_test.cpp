/*
 * Runs flows of scripted steps and checks their order, their waits and which steps are skipped.
 * The steps and the flow's own start and end events write to one global list, each entry stamped
 * with engine time, so a test can compare names for order and subtract times for waits. A flow
 * starts a step, holds until that step calls FinishFlowItem, waits a gap of 0.1 s and moves on.
 * Tests set the pending and finish flags after MakeFlow but before the first frame or Trigger,
 * since the flow reads them as it runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/flow/flow_ctrl.h"
#include "foundation/flow/flow_item_ctrl.h"
#include "foundation/flow/flow_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Exact in binary, so the waits end on predictable frames.
constexpr double kFrame = 1.0 / 64.0;

// One recorded event with the engine time, in seconds, at which it happened.
struct Entry {
    std::string what;
    double time;
};
// Global because the steps and the capture-free flow listeners both write to it. It outlives a
// test, so the fixture's constructor empties it.
std::vector<Entry> gEvents;

void Record(const std::string& what) { gEvents.push_back({what, engine::Time::time}); }

// Gives the time of the first event of that name, so a name recorded twice hides the later one. A
// missing name fails the test without stopping it, and -1 comes back.
double TimeOf(const std::string& what) {
    for (const Entry& e : gEvents)
        if (e.what == what) return e.time;
    ADD_FAILURE() << "no event " << what;
    return -1.0;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Entry& e : gEvents) names.push_back(e.what);
    return names;
}

// A step whose popup closes at once, or when the test asks: then in the next
// frame's update, as a popup closes on input.
class ScriptedStep : public FlowItemCtrl {
public:
    std::string id;
    bool pending = true;
    bool finishAtOnce = false;
    bool closeRequested = false;

    std::string FlowId() const override { return id; }
    bool FlowItemPending() const override { return pending; }

    // Records before finishing, so that whatever FinishFlowItem sets off is listed after the
    // finish.
    void Close() {
        Record(id + " finish");
        FinishFlowItem();
    }

protected:
    void Update() override {
        if (!closeRequested) return;
        // Cleared first, so one request closes the step once and not on each later update.
        closeRequested = false;
        Close();
    }
    void OnStartFlowItem() override {
        // Writing ActiveFlow into the name proves that the flow set it before it called the step.
        Record(id + " start (active " + FlowState::ActiveFlow + ")");
        // Here the step finishes while the flow is still inside the call that started it, so the
        // flow must notice a finish that came before it began to wait.
        if (finishAtOnce) Close();
    }
};

class FlowCtrlTest : public test::EngineTest {
protected:
    FlowCtrlTest() { gEvents.clear(); }

    // A flow with its steps, built before it wakes; it starts on the next frame.
    FlowCtrl* MakeFlow(const std::vector<std::string>& ids, bool triggerOnStart = false) {
        FlowCtrl* made = nullptr;
        // The builder fills in the object before its components wake, so triggerOnStart and the
        // step list are in place when the flow first looks at them. It runs within Instantiate,
        // which is why it can capture locals by reference and why made is set on the next
        // statement.
        engine::Instantiate(engine::Prefab{"Flow", [&](engine::SceneObject& o) {
                                               made = o.AddComponent<FlowCtrl>();
                                               made->triggerOnStart = triggerOnStart;
                                               for (const auto& id : ids) {
                                                   auto* step = o.AddComponent<ScriptedStep>();
                                                   step->id = id;
                                                   made->flows.emplace_back(step);
                                                   steps.push_back(step);
                                               }
                                           }});
        // Attached after the object woke but before any frame, early enough to hear a flow that
        // triggers on start.
        made->onFlowStart.Add([] { Record("flow start"); });
        made->onFlowEnd.Add([] { Record("flow end"); });
        return made;
    }

    void Frames(int n) { StepFrames(n, kFrame); }

    std::vector<ScriptedStep*> steps;
};

TEST_F(FlowCtrlTest, WithNothingPendingTryTriggerDoesNothingAndTriggerRunsEmpty) {
    FlowCtrl* flow = MakeFlow({"one", "two"});
    steps[0]->pending = false;
    steps[1]->pending = false;
    flow->delayBeforeFlowStart = 0.25f;

    EXPECT_FALSE(flow->FlowPending());
    flow->TryTrigger();
    Frames(30);
    EXPECT_TRUE(gEvents.empty());

    flow->Trigger();
    // 30 frames of 1/64 s are about 0.47 s, well past the 0.25 s delay, which ends after exactly
    // 16 frames.
    Frames(30);
    EXPECT_EQ(Names(), (std::vector<std::string>{"flow start", "flow end"}));
    const double waited = TimeOf("flow end") - TimeOf("flow start");
    EXPECT_GE(waited, 0.25);
    // The wait is checked frame by frame, so it may overshoot, but by less than one frame.
    EXPECT_LT(waited, 0.25 + kFrame);
}

TEST_F(FlowCtrlTest, StepsRunInTurnAndASkippedStepCostsNoWait) {
    MakeFlow({"one", "two", "three"}, true);
    steps[1]->pending = false;

    Frames(1);  // the flow starts
    Frames(1);  // the start delay of 0 s still takes a frame
    ASSERT_EQ(Names().back(), "one start (active one)");
    EXPECT_EQ(FlowState::ActiveFlow, "one");

    Frames(10);  // the step holds the flow while its popup shows
    EXPECT_EQ(Names().back(), "one start (active one)");
    steps[0]->closeRequested = true;
    Frames(1);
    // Finishing clears the active flow in the same frame, before the gap to the next step begins.
    EXPECT_EQ(FlowState::ActiveFlow, "");

    Frames(20);
    ASSERT_EQ(Names(), (std::vector<std::string>{"flow start", "one start (active one)", "one finish",
                                                 "three start (active three)"}));
    // A gap of 0.1 s is 6.4 frames, so it ends on the seventh, after about 0.109 s. A wait spent
    // on the skipped second step would bring it to about 0.2 s and break the upper limit.
    const double gap = TimeOf("three start (active three)") - TimeOf("one finish");
    EXPECT_GE(gap, 0.1);
    EXPECT_LT(gap, 0.1 + kFrame);

    steps[2]->closeRequested = true;
    Frames(20);
    EXPECT_EQ(Names().back(), "flow end");
    const double tail = TimeOf("flow end") - TimeOf("three finish");
    EXPECT_GE(tail, 0.1);
    EXPECT_LT(tail, 0.1 + kFrame);
    EXPECT_TRUE(steps[0]->Complete());
    // A skipped step is not marked complete, so it can still run in a later flow once it is
    // pending.
    EXPECT_FALSE(steps[1]->Complete());
}

TEST_F(FlowCtrlTest, AStepThatFinishesAtOnceCostsOnlyTheGap) {
    FlowCtrl* flow = MakeFlow({"one", "two"});
    steps[0]->finishAtOnce = true;
    steps[1]->finishAtOnce = true;
    flow->Trigger();
    Frames(30);

    ASSERT_EQ(Names().back(), "flow end");
    // Measured from start to start, because step one finishes inside its own start call. Waiting
    // an extra frame for that finish could push the gap over the limit.
    const double gap = TimeOf("two start (active two)") - TimeOf("one start (active one)");
    EXPECT_GE(gap, 0.1);
    EXPECT_LT(gap, 0.1 + kFrame);
}

TEST_F(FlowCtrlTest, AFinishedStepIsSkippedByLaterRuns) {
    FlowCtrl* flow = MakeFlow({"one"});
    steps[0]->finishAtOnce = true;
    flow->Trigger();
    Frames(30);
    // Leaves only the second run's events to compare.
    gEvents.clear();

    flow->Trigger();
    Frames(30);
    // The step's pending flag is still true, so it is its completion that keeps it out of the
    // second run.
    EXPECT_EQ(Names(), (std::vector<std::string>{"flow start", "flow end"}));
}

TEST_F(FlowCtrlTest, AStepDestroyedWhileItShowsDoesNotHoldTheFlow) {
    FlowCtrl* flow = MakeFlow({"one", "two"});
    steps[1]->finishAtOnce = true;
    flow->Trigger();
    Frames(5);
    // Five frames in, step one is showing and has not finished. Destroying it must end the wait,
    // although no "one finish" is ever recorded.
    engine::Destroy(steps[0]);
    Frames(30);
    EXPECT_EQ(Names().back(), "flow end");
    // Index 2 follows "flow start" and "one start", so step two came directly after the destroyed
    // step.
    EXPECT_EQ(Names()[2], "two start (active two)");
}

}  // namespace
}  // namespace lexiburst
