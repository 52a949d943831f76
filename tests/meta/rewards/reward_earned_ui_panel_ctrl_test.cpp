/*
 * Builds a reward-earned panel by hand, pushes it through the UI manager with one boost as its
 * data, and checks what the panel spawned and that its button takes it down. The data runs from
 * the pushed record to the panel, from there to its rewards display, and through the factory's
 * prefab to a spawned view. The display, its factory and the close button are all wired before the
 * push, since the push sets the spawning off.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_manager.h"
#include "meta/rewards/reward_display_factory.h"
#include "meta/rewards/reward_earned_panel_data.h"
#include "meta/rewards/reward_earned_ui_panel_ctrl.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"
#include "meta/rewards/timed_reward_boost_reward_display_ctrl.h"
#include "round/level_end/rewards_display_ctrl.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A boost view whose particles object is "Particles".
engine::Prefab BoostView() {
    // The lambda builds the view on whatever object it is handed, so each spawn gets its own text
    // and particles.
    return engine::Prefab{"Boost", [](engine::SceneObject& object) {
                              object.AddComponent<engine::RectTransform>();
                              auto* view = object.AddComponent<TimedRewardBoostRewardDisplayCtrl>();
                              view->duration =
                                  engine::CreateUIObject("Duration", &object)->AddComponent<engine::Text>();
                              engine::SceneObject* particles = engine::CreateUIObject("Particles", &object);
                              // Starts hidden, so finding it active later proves that the popup
                              // switched it on.
                              particles->SetActive(false);
                              view->rewardEarnedPopupParticles = particles;
                          }};
}

class RewardEarnedPanelTest : public test::EngineTest {};

// Every reward it is pushed with shows, listed or not, each with its
// particles; its button closes it.
TEST_F(RewardEarnedPanelTest, ShowsItsRewardsWithTheirParticlesAndClosesOnItsButton) {
    engine::Canvas* canvas = test::MakeRootCanvas();
    auto* panel = test::AddPanel<RewardEarnedUIPanelCtrl>("RewardEarned", canvas->sceneObject());
    engine::SceneObject* strip = engine::CreateUIObject("Rewards", panel->sceneObject());
    auto* rewards = strip->AddComponent<RewardsDisplayCtrl>();
    rewards->rewardsParent = strip;
    rewards->rewardDisplayFactory = std::make_shared<RewardDisplayFactory>();
    // The one prefab this test gives the factory; a boost is the one kind of reward pushed here.
    rewards->rewardDisplayFactory->timedRewardBoostRewardDisplay = BoostView();
    panel->rewardsDisplay = rewards;
    panel->closeButton = test::AddButton("Collect", panel->sceneObject());
    UIManager* manager = test::MakeManager();

    auto boost = std::make_shared<TimedRewardBoostRewardDataModel>();
    boost->rewardsMultiplier = 2;
    boost->durationMinutes = 20;
    boost->RequirePopup = true;
    // Keeps the boost out of the in-level list; the panel still has to spawn it, which the count
    // of one below checks.
    boost->ShowInLevelRewardContainer = false;
    auto data = std::make_shared<RewardEarnedPanelData>();
    data->rewards = {boost};
    manager->PushPanel<RewardEarnedUIPanelCtrl>(data);
    StepFrame();

    // Fatal checks guard the steps after them: index 0 is read once the size is known to be 1, and
    // the view is used once the cast has succeeded.
    ASSERT_EQ(manager->ActivePanel(), panel);
    ASSERT_EQ(rewards->spawnedRewards.size(), 1u);
    auto* view = dynamic_cast<TimedRewardBoostRewardDisplayCtrl*>(rewards->spawnedRewards[0].Get());
    ASSERT_NE(view, nullptr);
    // The text is the record's 20 minutes, so the data went all the way from the push to the view.
    EXPECT_EQ(view->duration->text, "20m");
    EXPECT_TRUE(view->rewardEarnedPopupParticles->activeSelf());

    panel->closeButton->onClick.Raise();
    // Closing may take several frames, so the panel gets 30 of them before it must have stopped
    // being the active one.
    StepFrames(30);
    EXPECT_NE(manager->ActivePanel(), panel);
}

}  // namespace
}  // namespace lexiburst
