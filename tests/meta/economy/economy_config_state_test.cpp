/*
 * Parses economy JSON into config records, hands them to EconomyConfigState and asks for prices by
 * item id and record kind. SetConfig replaces the economy in force, and its entries come from the
 * enabled sections in a fixed order: powerups, revive, level-win rewards. That order matters,
 * since the first entry with an id wins. A lookup that finds no match gives a null pointer, as
 * does one on an economy that is off or missing.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "meta/economy/economy_config_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Json;

// Returns a shared record that is not yet in force, so a test can inspect it or change it, for
// example by clearing enabled, before passing it to SetConfig.
std::shared_ptr<EconomyConfigDataModel> Economy(const std::string& text) {
    return engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(Json::parse(text));
}

// Two powerups, a revive and a level-win reward, each section's flag as given.
std::string Sections(bool powerups, bool level, bool rewards, bool revive = true) {
    // Turns a C++ bool into the JSON word, since the flags are joined into the text as strings.
    auto flag = [](bool on) { return on ? std::string("true") : std::string("false"); };
    // The revive and the rewards both sit inside the level section, so its flag governs the two of
    // them. "cross" has no purchaseAmount, so a record with a part left out is read as well.
    return R"({"enabled": true, "powerupsEconomyConfig": {"enabled": )" + flag(powerups) +
           R"(, "powerupItemEconomyData": [{"itemId": "blast", "currencyAmount": 100, "purchaseAmount": 3},
               {"itemId": "cross", "currencyAmount": 80}]},
           "levelEconomyConfig": {"enabled": )" + flag(level) +
           R"(, "reviveEconomyConfig": {"enabled": )" + flag(revive) +
           R"(, "itemId": "revive", "currencyAmount": 90},
               "rewardsEconomyConfig": {"enabled": )" + flag(rewards) +
           R"(, "levelWinRewards": [{"itemId": "level_difficulty_normal", "currencyAmount": 10}]}}})";
}

// Keeps the list's order, so a comparison checks the order of the sections as well as their
// content.
std::vector<std::string> Ids(const ItemCurrencyContainerList& list) {
    std::vector<std::string> ids;
    for (const auto& entry : list) ids.push_back(entry->ItemId());
    return ids;
}

class EconomyConfigStateTest : public test::EngineTest {};

// Reading an empty object must succeed and fill in the defaults. They are zero or empty except
// maxRevives, which is 1, so a config that does not mention it still gets a limit of one.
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

TEST_F(EconomyConfigStateTest, TheCostListTakesTheEnabledSectionsInOrder) {
    struct Case {
        const char* name;
        bool powerups, level, rewards, revive;
        std::vector<std::string> ids;
    };
    // A section's flag removes its own entries: with rewards off the list ends at "revive". Level
    // off removes both revive and reward, even though the rewards flag is still on. The revive's
    // own flag has no say, so with powerups, rewards and revive all off, "revive" alone remains.
    const std::vector<Case> cases{
        {"all on", true, true, true, true, {"blast", "cross", "revive", "level_difficulty_normal"}},
        {"powerups off", false, true, true, true, {"revive", "level_difficulty_normal"}},
        {"rewards off keeps the revive", true, true, false, true, {"blast", "cross", "revive"}},
        {"the revive whatever its own flag", false, true, false, false, {"revive"}},
        {"level off", true, false, true, true, {"blast", "cross"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto economy = Economy(Sections(c.powerups, c.level, c.rewards, c.revive));
        EXPECT_EQ(Ids(economy->GetItemEconomyDatas()), c.ids);
        EconomyConfigState::SetConfig(economy);
        // The same ids must also be found through the state, so the lookup is checked against the
        // list it is built from. Asking for the common interface accepts an entry of any kind.
        for (const auto& id : c.ids) EXPECT_NE(EconomyConfigState::GetItemCostData<IItemCurrencyContainerData>(id), nullptr) << id;
    }
    // The last case left the level section off, so an economy with the revive in it is set again.
    // Comparing pointers shows that the lookup shares the record with the config.
    EconomyConfigState::SetConfig(Economy(Sections(true, true, true)));
    EXPECT_EQ(EconomyConfigState::GetItemCostData<IItemCurrencyContainerData>("revive"),
              EconomyConfigState::GetEconomyData()->levelEconomyConfig->reviveEconomyConfig)
        << "the record itself, not a copy";
}

TEST_F(EconomyConfigStateTest, EntriesAreFoundByIdAndKind) {
    EconomyConfigState::SetConfig(Economy(Sections(true, true, true)));
    ASSERT_TRUE(EconomyConfigState::IsEnabled());
    // The type asked for is part of the question: the id picks the entry, and the entry must then
    // be of that type to be returned.
    const auto blast = EconomyConfigState::GetItemCostData<PowerupItemEconomyData>("blast");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->CurrencyAmount(), 100);
    EXPECT_EQ(blast->purchaseAmount, 3);
    const auto win = EconomyConfigState::GetItemCostData<LevelWinRewardItemEconomyData>("level_difficulty_normal");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->CurrencyAmount(), 10);
    const auto revive = EconomyConfigState::GetItemCostData<LevelReviveEconomyConfigDataModel>("revive");
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->CurrencyAmount(), 90);

    // id, kind asked for: none
    EXPECT_EQ(EconomyConfigState::GetItemCostData<PowerupItemEconomyData>("unknown"), nullptr);
    // Here the id does exist, but as a revive record; a wrong kind gives null just as an unknown
    // id does. The next line does the same with a powerup asked for as a reward.
    EXPECT_EQ(EconomyConfigState::GetItemCostData<PowerupItemEconomyData>("revive"), nullptr);
    EXPECT_EQ(EconomyConfigState::GetItemCostData<LevelWinRewardItemEconomyData>("blast"), nullptr);
}

TEST_F(EconomyConfigStateTest, AnEconomyOffOrMissingPricesNothing) {
    EXPECT_EQ(EconomyConfigState::GetItemCostData<PowerupItemEconomyData>("blast"), nullptr) << "nothing set yet";
    auto economy = Economy(Sections(true, true, true));
    // The sections are all on and "blast" has a price in them, so the null below comes from the
    // economy's own flag.
    economy->enabled = false;
    EconomyConfigState::SetConfig(economy);
    EXPECT_FALSE(EconomyConfigState::IsEnabled());
    EXPECT_EQ(EconomyConfigState::GetItemCostData<PowerupItemEconomyData>("blast"), nullptr);
    // A null config is accepted and clears the one before it: GetEconomyData gives null and
    // lookups still answer without failing.
    EconomyConfigState::SetConfig(nullptr);
    EXPECT_FALSE(EconomyConfigState::IsEnabled());
    EXPECT_EQ(EconomyConfigState::GetEconomyData(), nullptr);
    EXPECT_EQ(EconomyConfigState::GetItemCostData<PowerupItemEconomyData>("blast"), nullptr);
}

TEST_F(EconomyConfigStateTest, ADuplicateIdKeepsTheFirstEntryAndIsLoggedOnce) {
    // Powerups are listed before the level section, so the powerup called "revive" at 5 keeps the
    // id and the real revive at 90 is dropped. Asked for by its own kind, the revive then gives
    // null, since the id now leads to a powerup. Two entries share an id, and one error is logged.
    EconomyConfigState::SetConfig(Economy(R"({"enabled": true, "powerupsEconomyConfig": {"enabled": true,
        "powerupItemEconomyData": [{"itemId": "revive", "currencyAmount": 5}, {"itemId": "blast", "currencyAmount": 7}]},
        "levelEconomyConfig": {"enabled": true, "reviveEconomyConfig": {"itemId": "revive", "currencyAmount": 90}}})"));
    const auto first = EconomyConfigState::GetItemCostData<PowerupItemEconomyData>("revive");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CurrencyAmount(), 5);
    EXPECT_EQ(EconomyConfigState::GetItemCostData<LevelReviveEconomyConfigDataModel>("revive"), nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "revive already exists in item cost data. Duplicate ID usage, this is not allowed."));
}

TEST_F(EconomyConfigStateTest, TheRecordReadsEveryField) {
    // The powerup and level sections are left out altogether, so GetItemEconomyDatas must also
    // cope with their absence and return an empty list.
    const auto economy = Economy(R"({"enabled": true,
        "initialCurrencyBalances": [{"itemId": "coins", "startingBalance": 200}],
        "playerLivesEconomyConfig": {"enabled": true, "currencyEnabled": true, "currencyCostPerLife": 60,
            "rewardedVideoLifeRewardAmount": 1}})");
    ASSERT_EQ(economy->initialCurrencyBalances.size(), 1u);
    EXPECT_EQ(economy->initialCurrencyBalances[0]->itemId, "coins");
    EXPECT_EQ(economy->initialCurrencyBalances[0]->startingBalance, 200);
    ASSERT_NE(economy->playerLivesEconomyConfig, nullptr);
    // The cost of 60 is read straight from the record; it has no entry in the cost list and cannot
    // be looked up by id.
    EXPECT_EQ(economy->playerLivesEconomyConfig->currencyCostPerLife, 60);
    EXPECT_EQ(economy->playerLivesEconomyConfig->rewardedVideoLifeRewardAmount, 1);
    EXPECT_TRUE(economy->playerLivesEconomyConfig->currencyEnabled);
    EXPECT_TRUE(economy->GetItemEconomyDatas().empty()) << "the lives section prices nothing here";
}

}  // namespace
}  // namespace lexiburst
