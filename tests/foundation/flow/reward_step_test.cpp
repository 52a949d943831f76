/*
 * Checks the flow step that shows earned rewards in a popup, and a small condition object that
 * picks between two callbacks. Configure filters the rewards, and the step is pending only while
 * some are kept. When a flow reaches the step, it pushes the reward panel with those rewards as
 * panel data and completes when that same panel is popped. The fixture makes the step first; tests
 * that show the popup then build the panels and manager, configure the step and start a flow
 * around it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/flow/flow_constants.h"
#include "foundation/flow/flow_ctrl.h"
#include "foundation/flow/flow_state.h"
#include "foundation/flow/reward_popup_flow_item_ctrl.h"
#include "foundation/flow/sequencer_step_condition.h"
#include "foundation/ui/test_ui_panel_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/reward_earned_ui_panel_ctrl.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using Rewards = RewardPopupFlowItemCtrl::Rewards;

// Only the popup flag matters to these tests; the currency and the amount of 1 are fillers.
std::shared_ptr<RewardDataModel> Reward(bool requirePopup) {
    auto reward = std::make_shared<CurrencyRewardDataModel>("coins", 1);
    reward->RequirePopup = requirePopup;
    return reward;
}

class RewardStepTest : public test::EngineTest {
protected:
    RewardStepTest() {
        step = engine::SceneObject::Create("RewardStep")->AddComponent<RewardPopupFlowItemCtrl>();
    }

    // The reward popup and one other panel, under a manager.
    void BuildPanels(bool withRewardPanel = true) {
        engine::Canvas* canvas = test::MakeRootCanvas();
        other = test::AddPanel<TestUIPanelCtrl>("Other", canvas->sceneObject());
        // Without the reward panel, rewardPanel stays null and the manager has nothing to show for
        // this step.
        if (withRewardPanel) rewardPanel = test::AddPanel<RewardEarnedUIPanelCtrl>("Rewards", canvas->sceneObject());
        manager = test::MakeManager();
    }

    FlowCtrl* MakeFlow() {
        auto* flow = engine::SceneObject::Create("Flow")->AddComponent<FlowCtrl>();
        // Keeps the flow idle until the test triggers it, so the panels and rewards can be set up
        // first.
        flow->triggerOnStart = false;
        flow->flows.emplace_back(step);
        // The listener writes to the fixture, so flowEnded can be polled while frames are stepped.
        flow->onFlowEnd.Add([this] { flowEnded = true; });
        return flow;
    }

    RewardPopupFlowItemCtrl* step = nullptr;
    TestUIPanelCtrl* other = nullptr;
    RewardEarnedUIPanelCtrl* rewardPanel = nullptr;
    UIManager* manager = nullptr;
    bool flowEnded = false;
};

TEST_F(RewardStepTest, ItKeepsOnlyRewardsThatNeedThePopup) {
    EXPECT_EQ(step->FlowId(), "LevelCompleteRewardPopup");
    // Checked against the literal as well as the constant, so changing the constant's text fails
    // the test.
    EXPECT_EQ(step->FlowId(), FlowConstants::LevelComplete_RewardPopupId);
    EXPECT_FALSE(step->FlowItemPending());

    step->Configure({Reward(false), Reward(false)});
    EXPECT_FALSE(step->FlowItemPending());

    auto shown = Reward(true);
    // The null entry must be dropped without being read, and the reward without a popup goes with
    // it.
    step->Configure({Reward(false), shown, nullptr});
    // Shared pointers compare by address, so this asks for the very same reward object, not an
    // equal one.
    EXPECT_EQ(step->KeptRewards(), (Rewards{shown}));

    // An empty list keeps what was there.
    step->Configure({});
    EXPECT_EQ(step->KeptRewards(), (Rewards{shown}));
    EXPECT_TRUE(step->FlowItemPending());

    // A list without popup rewards replaces it with nothing.
    step->Configure({Reward(false)});
    EXPECT_FALSE(step->FlowItemPending());
}

TEST_F(RewardStepTest, ItShowsTheRewardPopupAndFinishesWhenThatPopupCloses) {
    BuildPanels();
    auto shown = Reward(true);
    step->Configure({shown, Reward(false)});
    FlowCtrl* flow = MakeFlow();
    // TryTrigger runs a flow only if a step is pending, which holds because Configure kept one
    // reward.
    flow->TryTrigger();
    StepFrame();

    ASSERT_EQ(manager->ActivePanel(), rewardPanel);
    EXPECT_EQ(FlowState::ActiveFlow, "LevelCompleteRewardPopup");
    const auto data = rewardPanel->PanelDataAs<RewardEarnedPanelData>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->rewards, (Rewards{shown}));
    // The panel holds a list of its own, so configuring the step again does not alter what an open
    // popup shows. The reward objects in it are still shared.
    EXPECT_NE(&data->rewards, &step->KeptRewards());

    // Another panel closing does not end the step.
    manager->PushPanel(other);
    manager->PopPanel(other);
    // 30 frames give a wrongly ended step time to carry the flow to its end as well.
    StepFrames(30);
    EXPECT_FALSE(step->Complete());
    EXPECT_FALSE(flowEnded);

    manager->PopPanel(rewardPanel);
    // The step completes inside PopPanel. The flow itself ends some frames later, after its
    // closing wait, hence the StepUntil below.
    EXPECT_TRUE(step->Complete());
    EXPECT_EQ(FlowState::ActiveFlow, "");
    EXPECT_TRUE(StepUntil([&] { return flowEnded; }, 30));
}

TEST_F(RewardStepTest, WithoutARewardPanelTheStepEndsInsteadOfHoldingTheFlow) {
    BuildPanels(false);
    step->Configure({Reward(true)});
    MakeFlow()->Trigger();
    // With no panel to close, nothing would ever finish the step, so it has to finish itself and
    // log one error.
    EXPECT_TRUE(StepUntil([&] { return flowEnded; }, 30));
    EXPECT_TRUE(step->Complete());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
}

// Needs no engine fixture, since Invoke calls the listeners directly and no frame is stepped.
TEST(SequencerStepConditionTest, InvokeRaisesTheCallbacksOfTheVerdict) {
    SequencerStepCondition condition;
    std::vector<std::string> heard;
    condition.conditionSuccess.Add([&] { heard.push_back("success"); });
    condition.conditionFailure.Add([&] { heard.push_back("failure"); });
    condition.Invoke(true);
    condition.Invoke(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "failure"}));

    SequencerStepCondition unwired;
    unwired.Invoke(true);  // nothing set, nothing happens
    unwired.Invoke(false);
}

}  // namespace
}  // namespace lexiburst
