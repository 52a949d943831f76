#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "meta/economy/economy_config_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Json;

class EconomyConfigStateTest : public test::EngineTest {};

TEST_F(EconomyConfigStateTest, ARevivePartLeftOutTakesTheRecordsDefaults) {
    const LevelReviveEconomyConfigDataModel revive = engine::FromJson<LevelReviveEconomyConfigDataModel>(Json::object());
    EXPECT_EQ(revive.ItemId(), "");
    EXPECT_EQ(revive.CurrencyAmount(), 0);
    EXPECT_EQ(revive.levelEnabled, 0);
    EXPECT_EQ(revive.movesRequiredBeforeAllowed, 0);
    EXPECT_EQ(revive.maxRevives, 1);
    EXPECT_EQ(revive.currencyMovesGiven, 0);
    EXPECT_EQ(revive.rewardedVideoMovesGiven, 0);
}

TEST_F(EconomyConfigStateTest, EntriesAreFoundByItemIdInAnEnabledLevelEconomy) {
    EconomyConfigState::SetConfig(Json::parse(R"({"enabled": true, "levelEconomyConfig": {"enabled": true,
        "reviveEconomyConfig": {"enabled": true, "itemId": "revive", "currencyAmount": 90, "maxRevives": 2},
        "rewardsEconomyConfig": {"enabled": true, "levelWinRewards": [
            {"itemId": "level_difficulty_normal", "currencyAmount": 10}]}}})"));
    ASSERT_TRUE(EconomyConfigState::IsEnabled());
    const auto win = EconomyConfigState::GetItemCostData<LevelWinRewardItemEconomyData>("level_difficulty_normal");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->CurrencyAmount, 10);
    EXPECT_EQ(EconomyConfigState::GetItemCostData<LevelWinRewardItemEconomyData>("level_difficulty_hard"), nullptr);
    const auto revive = EconomyConfigState::GetItemCostData<LevelReviveEconomyConfigDataModel>("revive");
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->maxRevives, 2);
    EXPECT_EQ(EconomyConfigState::economyConfig()->levelEconomyConfig->GetItemEconomyDatas(),
              (std::vector<ItemEconomyEntry>{{"revive", 90}, {"level_difficulty_normal", 10}}));

    EconomyConfigState::economyConfig()->levelEconomyConfig->enabled = false;
    EXPECT_EQ(EconomyConfigState::GetItemCostData<LevelWinRewardItemEconomyData>("level_difficulty_normal"), nullptr);
}

TEST_F(EconomyConfigStateTest, ConfigThatIsNoEconomyLeavesItOff) {
    EconomyConfigState::SetConfig(Json());
    EXPECT_FALSE(EconomyConfigState::IsEnabled());
    EconomyConfigState::SetConfig(Json::parse(R"({"enabled": "yes"})"));
    EXPECT_FALSE(EconomyConfigState::IsEnabled());
    EXPECT_EQ(EconomyConfigState::economyConfig(), nullptr);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[EconomyConfigState] Unreadable economy config: "));
}

}  // namespace
}  // namespace lexiburst
