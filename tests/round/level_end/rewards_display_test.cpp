#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/economy/currency_display.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/currency_reward_display_ctrl.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "round/level_end/rewards_display_ctrl.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/round/level_end/level_end_panels_fixture.h"

namespace lexiburst {
namespace {

// A coin reward shows as "+{amount}" and flies from its own rectangle.
engine::Prefab CoinView() {
    return engine::Prefab{"CoinReward", [](engine::SceneObject& object) {
                              auto* view = object.AddComponent<CurrencyRewardDisplayCtrl>();
                              view->coinFlySourceAnchor = object.AddComponent<engine::RectTransform>();
                              view->amountText = object.AddComponent<engine::Text>();
                          }};
}

class RewardsDisplayTest : public test::LevelEndPanelsTest {
protected:
    void SetUp() override {
        LevelEndPanelsTest::SetUp();
        CoinFlyService::Configure(std::make_shared<CoinFlyEffectConfig>());
        engine::SceneObject* tallyObject = engine::CreateUIObject("CoinTally", canvas->sceneObject());
        tally = tallyObject->AddComponent<CurrencyDisplay>();
        engine::SceneObject* object = engine::CreateUIObject("Rewards", canvas->sceneObject());
        object->SetActive(false);
        display = object->AddComponent<RewardsDisplayCtrl>();
        display->rewardsParent = object;
        display->multiplyButton = test::AddButton("Double", object);
        display->rewardDisplayFactory = std::make_shared<RewardDisplayFactory>();
        display->rewardDisplayFactory->Register<CurrencyRewardDataModel>(CoinView());
        object->SetActive(true);
    }
    std::string Shown(std::size_t i) const {
        auto* view = dynamic_cast<CurrencyRewardDisplayCtrl*>(display->spawnedRewards.at(i).Get());
        return view ? view->amountText->text : "?";
    }

    // A flight into the tally holds it at the amount before the reward.
    bool FlyingToTallyFrom(int shown) {
        StepFrames(2);
        const CoinFlyService* service = CoinFlyService::Instance();
        return service && service->activeCount() == 1 && tally->presentationLocks() == 1 &&
               tally->shownAmount() == shown;
    }

    CurrencyDisplay* tally = nullptr;
    RewardsDisplayCtrl* display = nullptr;
};

TEST_F(RewardsDisplayTest, EachRewardGetsTheViewOfItsKind) {
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 25)});
    ASSERT_EQ(display->spawnedRewards.size(), 1u);
    EXPECT_EQ(Shown(0), "+25");
}

TEST_F(RewardsDisplayTest, AKindWithoutAViewIsLoggedAndSkipped) {
    display->Configure({std::make_shared<RewardDataModel>(), std::make_shared<CurrencyRewardDataModel>("coins", 5)});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Missing reward display for type RewardDataModel"));
    ASSERT_EQ(display->spawnedRewards.size(), 1u);
    EXPECT_EQ(Shown(0), "+5");
}

TEST_F(RewardsDisplayTest, ALevelRewardContainerShowsOnlyTheRewardsMarkedForIt) {
    display->levelRewardContainer = true;
    auto hidden = std::make_shared<CurrencyRewardDataModel>("coins", 7);
    hidden->ShowInLevelRewardContainer = false;
    display->Configure({hidden, std::make_shared<CurrencyRewardDataModel>("coins", 9)});
    ASSERT_EQ(display->spawnedRewards.size(), 1u);
    EXPECT_EQ(Shown(0), "+9");
}

TEST_F(RewardsDisplayTest, ASecondConfigureChangesNothing) {
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 25)});
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 1),
                        std::make_shared<CurrencyRewardDataModel>("coins", 2)});
    ASSERT_EQ(display->spawnedRewards.size(), 1u);
    EXPECT_EQ(Shown(0), "+25");
    EXPECT_EQ(display->rewards.size(), 1u);
}

TEST_F(RewardsDisplayTest, AWatchedAdDoublesTheRewardsOnceAndFliesTheCoins) {
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 25)});
    display->multiplyButton->onClick.Raise();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"level_rewards_multiply"});
    EXPECT_TRUE(display->multiplied);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 25) << "granted once more";
    EXPECT_EQ(Shown(0), "+50");
    EXPECT_FALSE(display->multiplyButton->interactable);
    EXPECT_TRUE(FlyingToTallyFrom(0));

    display->multiplyButton->onClick.Raise();
    display->MultiplyButtonPressed();
    EXPECT_EQ(ads->shown.size(), 1u);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 25);
}

TEST_F(RewardsDisplayTest, TheDoubledGrantSaysItIsTheMultipliedLevelWinReward) {
    auto analytics = std::make_shared<test::RecordingHostAnalytics>();
    auto* builder = test::CreateHostBuilder([&](HostComposerTable& table) {
        table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
    });
    ASSERT_TRUE(test::BringUp(*builder));
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 25)});
    analytics->events.clear();
    display->multiplyButton->onClick.Raise();
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> grants;
    for (const auto& event : analytics->events)
        if (event->Name == "Currency_Transaction") grants.push_back(event);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]->Payload["source"], "level_win");
    EXPECT_EQ(grants[0]->Payload["detail"], "multiplied_level_success_reward");
    EXPECT_EQ(grants[0]->Payload["item"], "coins");
    EXPECT_EQ(grants[0]->Data["argument_value"], "25");
}

TEST_F(RewardsDisplayTest, AnAdNotWatchedGrantsNothingAndLeavesTheButtonUsable) {
    ads->rewardedWatched = false;
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 25)});
    display->multiplyButton->onClick.Raise();
    EXPECT_FALSE(display->multiplied);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 0);
    EXPECT_EQ(Shown(0), "+25");
    EXPECT_TRUE(display->multiplyButton->interactable);
    EXPECT_EQ(CoinFlyService::Instance(), nullptr) << "no coins fly";
}

}  // namespace
}  // namespace lexiburst
