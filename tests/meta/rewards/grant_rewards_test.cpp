/*
 * Runs GrantRewardsCmd with currency, boost, infinite lives and unsupported rewards, then checks
 * what reached the progression state, the error log and the analytics. The effects are read back
 * through EconomyProgressionState, RewardsProgressionService and PlayerLivesProgressionService,
 * because the command's own result is not looked at. The analytics test must first bring up a host
 * whose composer writes into the fixture's recorder, and it does this before granting. The other
 * tests run without that host.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/economy/economy_progression_state.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/grant_rewards_cmd.h"
#include "meta/rewards/player_infinite_lives_reward_data_model.h"
#include "meta/rewards/rewards_progression_service.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/meta/rewards/rewards_settings_fixture.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class GrantRewardsTest : public test::EngineTest {
protected:
    // Registers a composer that shares the fixture's recorder, so events sent by the code under
    // test can be read here afterwards. It has to return void, because ASSERT_TRUE leaves the
    // function with a plain return.
    void BringUpRecordingHost() {
        auto* builder = test::CreateHostBuilder([this](HostComposerTable& table) {
            table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
        });
        ASSERT_TRUE(test::BringUp(*builder));
        // Drops whatever bring-up itself recorded, so a test counts just the events caused by its
        // own grants.
        analytics->events.clear();
    }
    // Keeps the order of recording, which lets a test match the events by index against the order
    // of the rewards it granted.
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> ItemTransactions() const {
        std::vector<std::shared_ptr<bfn::AnalyticsEvent>> found;
        for (const auto& event : analytics->events)
            if (event->Name == "Item_Transaction") found.push_back(event);
        return found;
    }

    std::shared_ptr<test::RecordingHostAnalytics> analytics = std::make_shared<test::RecordingHostAnalytics>();
};

// A reward kind no feature owns.
struct BadgeReward : RewardDataModel {
    BadgeReward() { ID = "badge"; }
    void Multiply(int) override {}
};

std::shared_ptr<TimedRewardBoostRewardDataModel> Boost(int multiplier, int minutes) {
    auto reward = std::make_shared<TimedRewardBoostRewardDataModel>();
    reward->rewardsMultiplier = multiplier;
    reward->durationMinutes = minutes;
    return reward;
}

std::shared_ptr<PlayerInfiniteLivesRewardDataModel> InfiniteLives(int minutes) {
    auto reward = std::make_shared<PlayerInfiniteLivesRewardDataModel>();
    reward->durationMinutes = minutes;
    return reward;
}

TEST_F(GrantRewardsTest, CurrencyGoesIntoItsBalance) {
    // Two rewards of one id add up, 25 + 10 = 35, and the null entry at the end is passed over
    // without an error line.
    GrantRewardsCmd::Execute({std::make_shared<CurrencyRewardDataModel>("coins", 25),
                              std::make_shared<CurrencyRewardDataModel>("coins", 10), nullptr});
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 35);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(GrantRewardsTest, AKindItCannotGrantIsLoggedAndTheRestStillGranted) {
    // The badge stands first on purpose: the 5 coins behind it arrive only if the command carries
    // on after a reward it cannot handle.
    GrantRewardsCmd::Execute({std::make_shared<BadgeReward>(), std::make_shared<CurrencyRewardDataModel>("coins", 5)});
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 5);
    // The message holds the full type name with its namespaces, so renaming or moving BadgeReward
    // means changing this text too.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unhandled reward type: lexiburst::(anonymous namespace)::BadgeReward"));
}

TEST_F(GrantRewardsTest, ABoostAndInfiniteLivesBeginAndSayHowManyMinutes) {
    // The configured 60 minutes differ from the reward's 30, so the check on the lives record
    // shows that the reward's own duration is used.
    test::UseGameSettings(R"({"playerLivesConfig": {"enabled": true, "infiniteLivesEnabled": true,
                              "infiniteLivesDurationMinutes": 60}})");
    BringUpRecordingHost();
    bfn::AnalyticsContext context;
    context.SetSource("level_win");
    GrantRewardsCmd::Execute({Boost(2, 20), InfiniteLives(30), std::make_shared<BadgeReward>()}, context);

    const auto& boost = RewardsProgressionService::ProgressionData()->timedRewardBoost;
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->rewardsMultiplier, 2);
    EXPECT_EQ(boost->durationMinutes, 20);
    const auto& lives = PlayerLivesProgressionService::ProgressionData()->infiniteLives;
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->durationMinutes, 30);

    const auto events = ItemTransactions();
    // Three rewards go in but two events come out, as the badge yields none. The assertion also
    // stops the test before the loop could index past the end.
    ASSERT_EQ(events.size(), 2u);
    const std::vector<std::pair<std::string, std::string>> expected{{"timed_reward_boost", "20"},
                                                                    {"infinite_lives", "30"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i]->Payload.at("item"), bfn::AnalyticsValue(expected[i].first));
        EXPECT_EQ(events[i]->Data.at("argument_value"), bfn::AnalyticsValue(expected[i].second));
        EXPECT_EQ(events[i]->Payload.at("source"), bfn::AnalyticsValue("level_win"));
        // The balance is the size of the whole list, badge included, so it reads 3 on both events
        // although two rewards took effect.
        EXPECT_EQ(events[i]->Payload.at("balance"), bfn::AnalyticsValue(3)) << "the number of rewards granted";
    }
    EXPECT_FALSE(context.Item().has_value()) << "one reward's item stays out of the caller's context";
}

TEST_F(GrantRewardsTest, OneRewardIsGrantedAlone) {
    GrantRewardsCmd::Execute(std::make_shared<CurrencyRewardDataModel>("coins", 8));
    // The null is typed as a reward pointer so that it goes through the same single-reward call as
    // the coins. It changes no balance and logs no error.
    GrantRewardsCmd::Execute(std::shared_ptr<RewardDataModel>());
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 8);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lexiburst
