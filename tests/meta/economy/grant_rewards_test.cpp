/*
 * Passes lists of rewards to GrantRewardsCmd and checks the coin balance and the error log
 * afterwards.
 */
#include <memory>

#include <gtest/gtest.h>

#include "meta/economy/economy_progression_state.h"
#include "meta/economy/grant_rewards_cmd.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class GrantRewardsTest : public test::EngineTest {};

// A reward kind the economy has no balance for.
struct BadgeReward : RewardDataModel {
    // The id is what the logged error names, so the expected message below depends on it.
    BadgeReward() { ID = "badge"; }
};

TEST_F(GrantRewardsTest, CurrencyGoesIntoItsBalance) {
    // Two rewards in one currency add up, 25 + 10 = 35, and the null entry is skipped without an
    // error.
    GrantRewardsCmd::Execute({std::make_shared<CurrencyRewardDataModel>("coins", 25),
                              std::make_shared<CurrencyRewardDataModel>("coins", 10), nullptr});
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 35);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(GrantRewardsTest, AKindItCannotGrantIsLoggedAndTheRestStillGranted) {
    // The badge stands first on purpose of order: had it ended the run, the 5 coins after it would
    // be missing.
    GrantRewardsCmd::Execute({std::make_shared<BadgeReward>(), std::make_shared<CurrencyRewardDataModel>("coins", 5)});
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 5);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[GrantRewardsCmd] Cannot grant the reward \"badge\""));
}

}  // namespace
}  // namespace lexiburst
