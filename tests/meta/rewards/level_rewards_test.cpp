#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "meta/economy/economy_config_state.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/get_active_level_rewards_qry.h"
#include "meta/rewards/get_level_schedule_rewards_qry.h"
#include "meta/rewards/begin_timed_rewards_boost_cmd.h"
#include "meta/rewards/reward_factory.h"
#include "meta/rewards/rewards_state.h"
#include "round/level/level_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// An economy that pays 10 coins for normal levels and 30 for hard ones.
void UseEconomy(bool enabled) {
    EconomyConfigState::SetConfig(engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(engine::Json::parse(std::string(R"({"enabled": )") + (enabled ? "true" : "false") +
                                                      R"(, "levelEconomyConfig": {"enabled": true,
        "reviveEconomyConfig": {"enabled": true, "itemId": "revive", "currencyAmount": 90},
        "rewardsEconomyConfig": {"enabled": true, "levelWinRewards": [
            {"itemId": "level_difficulty_normal", "currencyAmount": 10},
            {"itemId": "level_difficulty_hard", "currencyAmount": 30}]}}})")));
}

void PlayLevel(const std::string& tag, std::optional<nlohmann::ordered_map<std::string, std::string>> rewards) {
    auto level = std::make_shared<LevelDataModel>();
    if (!tag.empty()) {
        level->difficultyTag = std::make_shared<LevelDifficultyDataModel>();
        level->difficultyTag->difficultyTag = tag;
    }
    level->rewards = std::move(rewards);
    LevelState::ActiveLevelIndex = 0;
    LevelState::SetActiveLevel(level);
}

// Each reward as "id amount" ("id" alone for a reward without an amount).
std::vector<std::string> Describe(const RewardList& rewards) {
    std::vector<std::string> out;
    for (const auto& reward : rewards) {
        const auto currency = std::dynamic_pointer_cast<CurrencyRewardDataModel>(reward);
        out.push_back(currency ? reward->ID + " " + std::to_string(currency->currencyAmount) : reward->ID);
    }
    return out;
}

class LevelRewardsTest : public test::EngineTest {};

TEST_F(LevelRewardsTest, DifficultyThenLevelThenScheduleAllMultipliedOnce) {
    UseEconomy(true);
    PlayLevel("level_difficulty_hard", nlohmann::ordered_map<std::string, std::string>{{"coins", R"({"currencyAmount":25})"}});
    auto scheduled = std::make_shared<CurrencyRewardDataModel>("coins", 7);
    GetLevelScheduleRewardsQry::SetSource([scheduled] { return RewardList{scheduled}; });
    BeginTimedRewardsBoostCmd::Execute(2, 20);

    EXPECT_EQ(Describe(GetActiveLevelRewardsQry::Execute()), (std::vector<std::string>{"coins 60", "coins 50", "coins 14"}));
    // The failed panel and the win of the same round read the same list.
    EXPECT_EQ(Describe(GetActiveLevelRewardsQry::Execute()), (std::vector<std::string>{"coins 60", "coins 50", "coins 14"}));
    EXPECT_EQ(GetActiveLevelRewardsQry::Execute()[2], scheduled);
}

TEST_F(LevelRewardsTest, AnEmptyListIsCachedForTheRound) {
    UseEconomy(true);
    PlayLevel("level_difficulty_super_hard", std::nullopt);
    EXPECT_TRUE(GetActiveLevelRewardsQry::Execute().empty());
    ASSERT_TRUE(RewardsState::LevelCompletionRewards.has_value());

    // A later change of the level's rewards waits for the next round.
    PlayLevel("level_difficulty_hard", std::nullopt);
    EXPECT_TRUE(GetActiveLevelRewardsQry::Execute().empty());
    RewardsState::ResetBeforeGameplay();
    EXPECT_EQ(Describe(GetActiveLevelRewardsQry::Execute()), std::vector<std::string>{"coins 30"});
}

TEST_F(LevelRewardsTest, WithTheEconomyOffTheLevelKeepsItsOwnRewards) {
    UseEconomy(false);
    PlayLevel("level_difficulty_hard", nlohmann::ordered_map<std::string, std::string>{{"coins", R"({"currencyAmount":25})"}});
    EXPECT_EQ(GetLevelDifficultyRewardsQry::Execute(), nullptr);
    EXPECT_EQ(Describe(GetActiveLevelRewardsQry::Execute()), std::vector<std::string>{"coins 25"});
}

TEST_F(LevelRewardsTest, ALevelWithoutATagPaysTheNormalDifficulty) {
    UseEconomy(true);
    PlayLevel("", std::nullopt);
    const auto reward = GetLevelDifficultyRewardsQry::Execute();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ID, "coins");
    EXPECT_EQ(reward->currencyAmount, 10);
}

TEST_F(LevelRewardsTest, ResetsAfterAndBeforeGameplayDropTheList) {
    UseEconomy(true);
    PlayLevel("", std::nullopt);
    GetActiveLevelRewardsQry::Execute();
    RewardsState::ResetAfterGameplay();
    EXPECT_FALSE(RewardsState::LevelCompletionRewards.has_value());
    GetActiveLevelRewardsQry::Execute();
    RewardsState::ResetBeforeGameplay();
    EXPECT_FALSE(RewardsState::LevelCompletionRewards.has_value());
}

struct FactoryCase {
    std::string name;
    std::string id;
    std::string value;
    bool made;
    std::string error;
};

void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.name; }

class RewardFactoryTest : public test::EngineTest, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(RewardFactoryTest, MakesCoinsAndRefusesTheRest) {
    const auto& c = GetParam();
    const auto reward = RewardFactory::Create(c.id, c.value);
    EXPECT_EQ(reward != nullptr, c.made);
    if (reward) {
        EXPECT_EQ(reward->ID, "coins");
        EXPECT_EQ(std::dynamic_pointer_cast<CurrencyRewardDataModel>(reward)->currencyAmount, 40);
    }
    if (c.error.empty()) {
        EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
    } else {
        EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, c.error));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardFactoryTest,
    ::testing::Values(FactoryCase{"Coins", "coins", R"({"currencyAmount":40})", true, ""},
                      FactoryCase{"UnknownId", "gems", R"({"currencyAmount":40})", false,
                                  "[RewardFactory] Unknown reward id: gems"},
                      FactoryCase{"NotJson", "coins", "lots", false, "[RewardFactory] Reward coins has no readable amount: lots"},
                      FactoryCase{"NoRecord", "coins", "40", false, "[RewardFactory] Reward coins has no readable amount: 40"}),
    [](const auto& info) { return info.param.name; });

TEST(CurrencyRewardTest, MultiplyScalesTheAmount) {
    CurrencyRewardDataModel reward("coins", 12);
    reward.Multiply(3);
    EXPECT_EQ(reward.currencyAmount, 36);
}

}  // namespace
}  // namespace lexiburst
