/*
 * Exercises the strip that lists a level's rewards and can double them after an ad, together with
 * the coin flight and the currency tally it feeds. Configure turns reward models into spawned
 * views, and a press on the multiply button leads through the faked ad to a second grant, new
 * amounts in the views and a flight. Balances live in shared progression state while the tally may
 * lag behind them, so the tests check the two separately. Tests that start from a won level must
 * grant its rewards first, because the strip is then configured from the list kept in
 * RewardsState.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "foundation/config/game_settings_config_state.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/economy/currency_display.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/currency_reward_display_ctrl.h"
#include "meta/rewards/begin_timed_rewards_boost_cmd.h"
#include "meta/rewards/rewards_config_data_model.h"
#include "meta/rewards/rewards_progression_service.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "presentation/visual_data/visual_database_index.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "meta/rewards/rewards_state.h"
#include "round/gameplay_ending/gameplay_success_cmds.h"
#include "round/level/level_data_model.h"
#include "round/level/level_state.h"
#include "round/level_end/rewards_display_ctrl.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/round/level_end/level_end_panels_fixture.h"

namespace lexiburst {
namespace {

// A coin reward shows as "+{amount}" and flies from its picture.
engine::Prefab CoinView() {
    // The text sits on the root and the picture on a child. Both are wired into the controller
    // here because the tests read amounts and sprites through those two pointers.
    return engine::Prefab{"CoinReward", [](engine::SceneObject& object) {
                              object.AddComponent<engine::RectTransform>();
                              auto* view = object.AddComponent<CurrencyRewardDisplayCtrl>();
                              view->amountToReward = object.AddComponent<engine::Text>();
                              view->currencyRewardImage =
                                  engine::CreateUIObject("Picture", &object)->AddComponent<engine::Image>();
                          }};
}

class RewardsDisplayTest : public test::LevelEndPanelsTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since the canvas used below comes from it.
        LevelEndPanelsTest::SetUp();
        CoinFlyService::Configure(std::make_shared<CoinFlyEffectConfig>());
        engine::SceneObject* tallyObject = engine::CreateUIObject("CoinTally", canvas->sceneObject());
        tally = tallyObject->AddComponent<CurrencyDisplay>();
        engine::SceneObject* object = engine::CreateUIObject("Rewards", canvas->sceneObject());
        // Kept inactive until the button and the factory are assigned, so the controller does not
        // wake half wired.
        object->SetActive(false);
        display = object->AddComponent<RewardsDisplayCtrl>();
        display->rewardsParent = object;
        display->multiplyButton = test::AddButton("Double", object);
        display->rewardDisplayFactory = std::make_shared<RewardDisplayFactory>();
        display->rewardDisplayFactory->currencyRewardDisplay = CoinView();
        object->SetActive(true);
    }
    // An index past the end throws, which is why callers assert the number of views first. A view
    // of another kind gives "?", so the comparison fails readably instead of following a null
    // pointer.
    std::string Shown(std::size_t i) const {
        auto* view = dynamic_cast<CurrencyRewardDisplayCtrl*>(display->spawnedRewards.at(i).Get());
        return view ? view->amountToReward->text : "?";
    }

    // A flight into the tally holds it at the amount before the reward.
    bool FlyingToTallyFrom(int shown) {
        // The flight needs a couple of frames to get under way. The service may still be null if
        // nothing has flown, so it is tested before its count is read.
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

// A reward kind no template is made for.
struct BadgeReward : RewardDataModel {
    void Multiply(int) override {}
};

TEST_F(RewardsDisplayTest, AKindWithoutAViewIsLoggedAndSkipped) {
    // The unknown kind comes first on purpose: one view reading "+5" proves that the loop carries
    // on past it and leaves no empty slot.
    display->Configure({std::make_shared<BadgeReward>(), std::make_shared<CurrencyRewardDataModel>("coins", 5)});
    // The message carries the type's own name, so renaming the struct changes the expected text.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Missing reward display for type BadgeReward"));
    ASSERT_EQ(display->spawnedRewards.size(), 1u);
    EXPECT_EQ(Shown(0), "+5");
}

TEST_F(RewardsDisplayTest, ALevelRewardContainerShowsOnlyTheRewardsMarkedForIt) {
    // Set before Configure, which is where the rewards are filtered. The second reward leaves its
    // flag alone and is listed, so being shown is the default.
    display->levelRewardContainer = true;
    auto hidden = std::make_shared<CurrencyRewardDataModel>("coins", 7);
    hidden->ShowInLevelRewardContainer = false;
    display->Configure({hidden, std::make_shared<CurrencyRewardDataModel>("coins", 9)});
    ASSERT_EQ(display->spawnedRewards.size(), 1u);
    EXPECT_EQ(Shown(0), "+9");
}

// "+20" alone says nothing of what is won: the currency's reward picture
// stands beside it; a currency without a look keeps the view's own.
TEST_F(RewardsDisplayTest, ACoinRewardShowsTheRewardPictureOfItsCurrency) {
    // The visual database has to be in the scene before Configure, because the pictures are
    // checked straight afterwards with no frame in between.
    engine::SceneObject::Create("VisualDatabases")
        ->AddComponent<VisualDatabaseScriptableObjectManager>()
        ->visualDatabase = VisualDatabaseIndex::LoadLogged();
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 20),
                        std::make_shared<CurrencyRewardDataModel>("gems", 3)});
    ASSERT_EQ(display->spawnedRewards.size(), 2u);
    auto picture = [&](std::size_t i) {
        auto* view = dynamic_cast<CurrencyRewardDisplayCtrl*>(display->spawnedRewards.at(i).Get());
        // Null can mean a wrong view kind as well as an empty picture; the gems check below relies
        // on the template's image having no sprite of its own.
        return view ? view->currencyRewardImage->sprite : nullptr;
    };
    ASSERT_NE(picture(0), nullptr);
    EXPECT_EQ(picture(0)->name, "coin_pile");
    EXPECT_EQ(Shown(0), "+20");
    EXPECT_EQ(picture(1), nullptr);
}

TEST_F(RewardsDisplayTest, ASecondConfigureChangesNothing) {
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 25)});
    // Differs in both count and amount, so either mistake would show: appending would leave three
    // views, replacing would leave two.
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 1),
                        std::make_shared<CurrencyRewardDataModel>("coins", 2)});
    ASSERT_EQ(display->spawnedRewards.size(), 1u);
    EXPECT_EQ(Shown(0), "+25");
    EXPECT_EQ(display->rewards.size(), 1u);
}

TEST_F(RewardsDisplayTest, AWatchedAdDoublesTheRewardsOnceAndFliesTheCoins) {
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 25)});
    display->multiplyButton->onClick.Raise();
    FinishAds();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"level_rewards_multiply"});
    EXPECT_TRUE(display->multiplied);
    // Configure only displays and grants nothing. The balance of 25 is therefore the ad's extra
    // grant alone, while the view shows the doubled total, 25 + 25 = 50.
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 25) << "granted once more";
    EXPECT_EQ(Shown(0), "+50");
    EXPECT_FALSE(display->multiplyButton->interactable);
    // The balance is already 25 here, yet the tally must still read 0 while the coins are in the
    // air.
    EXPECT_TRUE(FlyingToTallyFrom(0));

    // Tries both the click and the direct call, so the guard is checked without relying on the
    // button being disabled. Finishing ads again gives a wrongly started one the chance to be
    // counted.
    display->multiplyButton->onClick.Raise();
    display->MultiplyButtonPressed();
    FinishAds();
    EXPECT_EQ(ads->shown.size(), 1u);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 25);
}

// The coins a win pays reach the tally with the summary's flight: from the
// grant to the last coin landing, the count on screen only goes up.
TEST_F(RewardsDisplayTest, TheCoinsOfAWinShowOnlyAsTheyLandAndNeverGoBack) {
    auto level = std::make_shared<LevelDataModel>();
    level->rewards.emplace();
    (*level->rewards)["coins"] = R"({"currencyAmount":10})";
    LevelState::SetActiveLevel(level);
    // A starting balance other than zero lets a drop back to the old amount be told apart from a
    // reset to nothing.
    EconomyProgressionState::AddItem("coins", 5);
    StepFrame();
    ASSERT_EQ(tally->shownAmount(), 5);
    std::vector<int> shown{tally->shownAmount()};
    auto record = [&] {
        // Only changes are stored, so a steady tally adds no entries, while a dip such as 5, 15, 5
        // stays in the list and fails the final loop.
        if (shown.back() != tally->shownAmount()) shown.push_back(tally->shownAmount());
    };

    GrantLevelRewardsCmd::Execute();
    ASSERT_EQ(EconomyProgressionState::GetItemAmount("coins"), 15);
    record();
    // Leaves a gap between the grant and the strip, as a tally that jumped to 15 here and fell
    // back to 5 for the flight would be caught.
    for (int frame = 0; frame < 30; ++frame) {
        StepFrame();
        record();
    }
    display->Configure(*RewardsState::LevelCompletionRewards);
    display->PlayCurrencyFlyToHud();
    bool flew = false;
    for (int frame = 0; frame < 600; ++frame) {
        StepFrame();
        record();
        // Remembers that a lock was seen at some point, because the locks are back to zero once
        // the coins have landed.
        flew = flew || tally->presentationLocks() > 0;
    }
    EXPECT_TRUE(flew);
    EXPECT_EQ(shown.back(), 15);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]) << "step " << i;
    EXPECT_EQ(tally->presentationLocks(), 0);
}

TEST_F(RewardsDisplayTest, TheDoubledGrantSaysItIsTheMultipliedLevelWinReward) {
    auto analytics = std::make_shared<test::RecordingHostAnalytics>();
    // The host is brought up again with a recorder for analytics. The fixture's own ads object is
    // passed along so that FinishAds still governs the ad shown below.
    auto* builder = test::CreateHostBuilder([&](HostComposerTable& table) {
        table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
        table.Set<bfn::AdsComposer>(test::MakeFakeAdsComposer(table, ads));
    });
    ASSERT_TRUE(test::BringUp(*builder));
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 25)});
    // Cleared after the bring-up and Configure, so the single transaction counted below can only
    // come from the doubling.
    analytics->events.clear();
    display->multiplyButton->onClick.Raise();
    FinishAds();
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> grants;
    for (const auto& event : analytics->events)
        if (event->Name == "Currency_Transaction") grants.push_back(event);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]->Payload.at("source"), bfn::AnalyticsValue("level_win"));
    EXPECT_EQ(grants[0]->Payload.at("detail"), bfn::AnalyticsValue("multiplied_level_success_reward"));
    EXPECT_EQ(grants[0]->Payload.at("item"), bfn::AnalyticsValue("coins"));
    // The amount is the extra 25, not the 50 on display, and it is compared as text in Data,
    // whereas the other fields are in Payload.
    EXPECT_EQ(grants[0]->Data.at("argument_value"), bfn::AnalyticsValue("25"));
}

// A won level under a running boost of 3: its 50 coins pay 150, and the
// doubling pays another 150 and shows 300. The boost its schedule gives
// is granted with the win, but neither listed in the strip nor doubled.
TEST_F(RewardsDisplayTest, UnderABoostTheWinPaysItsMultipleAndTheDoublingTheSameAgain) {
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->rewardsConfig = engine::FromJson<std::shared_ptr<RewardsConfigDataModel>>(
        engine::ParseJson(R"({"rewardBoostConfig": {"rewardSchedule": [{"level": 1, "multiplier": 2, "minutes": 10}]}})"));
    GameSettingsConfigState::SetConfig(settings);
    // The running boost must exist before the grant, since the coins are multiplied when they are
    // granted: 50 * 3 = 150.
    BeginTimedRewardsBoostCmd::Execute(3, 60);
    auto level = std::make_shared<LevelDataModel>();
    level->rewards.emplace();
    (*level->rewards)["coins"] = R"({"currencyAmount":50})";
    // Index 0 matches level 1 of the schedule, so this win also earns the scheduled boost.
    LevelState::ActiveLevelIndex = 0;
    LevelState::SetActiveLevel(level);

    GrantLevelRewardsCmd::Execute();
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 150);
    // A reference into the progression data, so the last check of this test reads the duration as
    // it stands after the doubling.
    const auto& boost = RewardsProgressionService::ProgressionData()->timedRewardBoost;
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->rewardsMultiplier, 3) << "the larger multiplier stays";
    EXPECT_EQ(boost->durationMinutes, 60 + 30) << "the schedule's 10 minutes, multiplied by the running boost";

    display->levelRewardContainer = true;
    display->Configure(*RewardsState::LevelCompletionRewards);
    ASSERT_EQ(display->spawnedRewards.size(), 1u) << "the scheduled boost is not listed";
    EXPECT_EQ(Shown(0), "+150");
    display->multiplyButton->onClick.Raise();
    FinishAds();
    // The listed reward already holds 150, so the doubling adds 150 and does not apply the boost
    // again; that would add 450 and end at 600.
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 300);
    EXPECT_EQ(Shown(0), "+300");
    EXPECT_EQ(boost->durationMinutes, 90) << "the scheduled boost is not granted again";
}

TEST_F(RewardsDisplayTest, AnAdNotWatchedGrantsNothingAndLeavesTheButtonUsable) {
    // Makes the faked ad report that it was not watched, so the success path must leave the
    // balance, the view, the button and the flight untouched.
    ads->taskResult = false;
    display->Configure({std::make_shared<CurrencyRewardDataModel>("coins", 25)});
    display->multiplyButton->onClick.Raise();
    FinishAds();
    EXPECT_FALSE(display->multiplied);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 0);
    EXPECT_EQ(Shown(0), "+25");
    EXPECT_TRUE(display->multiplyButton->interactable);
    EXPECT_EQ(CoinFlyService::Instance(), nullptr) << "no coins fly";
}

}  // namespace
}  // namespace lexiburst
