/*
 * Reads the packaged JSON files from the resource root and holds their contents against fixed
 * expectations, so a changed setting shows up here. One test compares sections of the offline
 * files with the packaged remote configuration as raw JSON. The others convert a section into its
 * data model first, so they cover the conversion as well as the values. The revive test also puts
 * the model into EconomyConfigState and reads it back through that state's lookups.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "meta/economy/economy_config_state.h"
#include "round/difficulty/dynamic_difficulty_config_data_model.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Json;

// A file that does not open raises nothing at this point: no characters are copied and parse is
// given an empty text.
Json ReadResource(const std::string& name) {
    std::ifstream file(test::TestEnvironment::ResourceRoot() / name);
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

class PackagedSettingsTest : public test::EngineTest {};

// The offline files and the packaged remote configuration say the same.
TEST_F(PackagedSettingsTest, TheOfflineFilesMatchThePackagedRemoteConfiguration) {
    const Json remote = ReadResource("RemoteConfig.json");
    // Whole subtrees are compared, so a key that stands on one side alone fails the test just as a
    // differing value does.
    EXPECT_EQ(ReadResource("_ProjectResources/OfflineData/Game.json")["economyConfig"],
              remote["configs"]["game_config"]["economyConfig"]);
    EXPECT_EQ(ReadResource("_ProjectResources/OfflineData/GameSettings.json")["dynamicDifficultyConfig"],
              remote["game_settings_config"]["dynamicDifficultyConfig"]);
}

TEST_F(PackagedSettingsTest, TheEconomyOffersAReviveFromLevelOneAndCoinsForEveryDifficulty) {
    // The state has to be filled before the lookups below, which read from it and not from the
    // file.
    EconomyConfigState::SetConfig(engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(ReadResource("_ProjectResources/OfflineData/Game.json")["economyConfig"]));
    ASSERT_TRUE(EconomyConfigState::IsEnabled());
    const auto revive = EconomyConfigState::GetEconomyData()->levelEconomyConfig->reviveEconomyConfig;
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(revive->enabled);
    EXPECT_EQ(revive->levelEnabled, 1);
    EXPECT_EQ(revive->maxRevives, 1);
    EXPECT_GT(revive->CurrencyAmount(), 0);
    EXPECT_EQ(revive->currencyMovesGiven, 5);
    EXPECT_EQ(revive->rewardedVideoMovesGiven, 5);
    EXPECT_TRUE(revive->currencyEnabled);
    EXPECT_TRUE(revive->rewardedVideoEnabled);
    for (const char* tag : {"level_difficulty_normal", "level_difficulty_hard", "level_difficulty_super_hard"}) {
        // The cost is looked up by tag, so a renamed or missing entry comes back null and stops
        // the test before the dereference below.
        const auto coins = EconomyConfigState::GetItemCostData<LevelWinRewardItemEconomyData>(tag);
        ASSERT_NE(coins, nullptr) << tag;
        EXPECT_GT(coins->CurrencyAmount(), 0) << tag;
    }
}

TEST_F(PackagedSettingsTest, APlayerStartsWithTwoHundredCoins) {
    const auto economy = engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(
        ReadResource("_ProjectResources/OfflineData/Game.json")["economyConfig"]);
    // Asserted, not just expected, because the lines below index the first entry.
    ASSERT_EQ(economy->initialCurrencyBalances.size(), 1u);
    EXPECT_EQ(economy->initialCurrencyBalances[0]->itemId, "coins");
    EXPECT_EQ(economy->initialCurrencyBalances[0]->startingBalance, 200);
}

TEST_F(PackagedSettingsTest, DynamicDifficultyHasOneRangeForEveryLevel) {
    const auto config = engine::FromJson<DynamicDifficultyConfigDataModel>(
        ReadResource("_ProjectResources/OfflineData/GameSettings.json")["dynamicDifficultyConfig"]);
    EXPECT_TRUE(config.enabled);
    EXPECT_FALSE(config.defaultDifficulty.empty());
    // With exactly one range, the checks on entry 0 cover the whole table.
    ASSERT_EQ(config.difficultyLevelRanges.size(), 1u);
    EXPECT_EQ(config.difficultyLevelRanges[0].maxLevel, -1);
    EXPECT_FALSE(config.difficultyLevelRanges[0].levelAttemptDifficulties.empty());
}

}  // namespace
}  // namespace lexiburst
