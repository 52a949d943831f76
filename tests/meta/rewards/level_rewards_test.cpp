/*
 * Checks how the rewards of a level are put together, cached and multiplied, and how a reward is
 * made from an id and a JSON string. GetActiveLevelRewardsQry joins the difficulty reward, the
 * level's own rewards and the schedule rewards, applies a running boost and keeps the list in
 * RewardsState until a reset. The tests therefore set the economy, the game settings, the level
 * and any boost before the first query, since later changes are not seen until the list is
 * dropped. Describe turns the mixed reward types into short strings, so order and values are
 * compared together.
 */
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
#include "meta/rewards/player_infinite_lives_reward_data_model.h"
#include "meta/rewards/reward_factory.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"
#include "meta/rewards/rewards_state.h"
#include "round/level/level_state.h"
#include "tests/meta/rewards/rewards_settings_fixture.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// An economy that pays 10 coins for normal levels and 30 for hard ones.
void UseEconomy(bool enabled) {
    // The flag is spliced in as the outer "enabled" while the nested ones stay true, so a test
    // switches the whole economy and nothing else. Just the normal and hard tags have an entry;
    // another tag, such as the super hard one used below, finds no payment.
    EconomyConfigState::SetConfig(engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(engine::Json::parse(std::string(R"({"enabled": )") + (enabled ? "true" : "false") +
                                                      R"(, "levelEconomyConfig": {"enabled": true,
        "reviveEconomyConfig": {"enabled": true, "itemId": "revive", "currencyAmount": 90},
        "rewardsEconomyConfig": {"enabled": true, "levelWinRewards": [
            {"itemId": "level_difficulty_normal", "currencyAmount": 10},
            {"itemId": "level_difficulty_hard", "currencyAmount": 30}]}}})")));
}

// An empty tag leaves difficultyTag null, which is a different case from a tag the economy does
// not know. Passing nullopt gives the level no rewards of its own. The active index is set to 0,
// which schedule entries call level 1.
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

// Each reward as "id amount", "id xN Mm" for a boost or "id Mm" for
// infinite lives; a reward of a schedule has no id and is named by its kind.
std::vector<std::string> Describe(const RewardList& rewards) {
    std::vector<std::string> out;
    for (const auto& reward : rewards) {
        // The casts try one concrete type after another, since the base type does not expose the
        // amounts. A null reward fails each cast and ends as "?", so it shows up in a comparison
        // instead of crashing the test.
        if (const auto* coins = dynamic_cast<const CurrencyRewardDataModel*>(reward.get()))
            out.push_back(reward->ID + " " + std::to_string(coins->currencyAmount));
        else if (const auto* boost = dynamic_cast<const TimedRewardBoostRewardDataModel*>(reward.get()))
            out.push_back("reward_boost x" + std::to_string(boost->rewardsMultiplier) + " " +
                          std::to_string(boost->durationMinutes) + "m");
        else if (const auto* lives = dynamic_cast<const PlayerInfiniteLivesRewardDataModel*>(reward.get()))
            out.push_back("infinite_lives " + std::to_string(lives->durationMinutes) + "m");
        else
            out.push_back("?");
    }
    return out;
}

class LevelRewardsTest : public test::EngineTest {};

TEST_F(LevelRewardsTest, DifficultyThenLevelThenScheduleAllMultipliedOnce) {
    UseEconomy(true);
    // Level 1 in the schedule matches the active index 0 that PlayLevel sets.
    test::UseGameSettings(R"({"rewardsConfig": {"infiniteLivesConfig": {"rewardSchedule": [{"level": 1, "minutes": 7}]}}})");
    PlayLevel("level_difficulty_hard", nlohmann::ordered_map<std::string, std::string>{{"coins", R"({"currencyAmount":25})"}});
    // The boost has to run before the first query, because the multiplied list is then cached.
    // With a factor of 2 the hard payment goes from 30 to 60, the level's coins from 25 to 50 and
    // the lives from 7 to 14 minutes.
    BeginTimedRewardsBoostCmd::Execute(2, 20);

    const std::vector<std::string> expected{"coins 60", "coins 50", "infinite_lives 14m"};
    EXPECT_EQ(Describe(GetActiveLevelRewardsQry::Execute()), expected);
    // The failed panel and the win of the same round read the same list.
    const auto first = GetActiveLevelRewardsQry::Execute();
    // A second multiplication would show here as "coins 120", "coins 100" and "infinite_lives
    // 28m".
    EXPECT_EQ(Describe(first), expected);
    // Compares the pointers, not the values: a list built afresh with equal amounts would fail.
    EXPECT_EQ(GetActiveLevelRewardsQry::Execute()[2], first[2]) << "the same records, multiplied once";
}

// A schedule entry names a 1-based level number: level 10 is active index 9.
TEST_F(LevelRewardsTest, ScheduleEntriesOfTheLevelAllApplyBoostsFirstAndOnlyInThePopup) {
    // The entry for level 9 must stay out of the result, which catches an index compared without
    // the offset of one. The null entry is skipped, and the entry with zeros still gives a boost,
    // with a multiplier of 2 and 20 minutes in place of the zeros.
    test::UseGameSettings(R"({"rewardsConfig": {
        "infiniteLivesConfig": {"rewardSchedule": [{"level": 10, "minutes": 30}, {"level": 9, "minutes": 5}]},
        "rewardBoostConfig": {"rewardSchedule": [{"level": 10, "multiplier": 3, "minutes": 15}, null,
                                                 {"level": 10, "multiplier": 0, "minutes": 0}]}}})");
    LevelState::ActiveLevelIndex = 9;
    const RewardList rewards = GetLevelScheduleRewardsQry::Execute();
    // The boosts come before the lives although the settings name the lives first, and the two
    // boosts keep the order of their entries.
    EXPECT_EQ(Describe(rewards),
              (std::vector<std::string>{"reward_boost x3 15m", "reward_boost x2 20m", "infinite_lives 30m"}));
    for (const auto& reward : rewards) {
        EXPECT_TRUE(reward->ID.empty());
        EXPECT_TRUE(reward->RequirePopup);
        EXPECT_FALSE(reward->ShowInLevelRewardContainer);
    }
    // Index 10 is level 11, which no entry names.
    LevelState::ActiveLevelIndex = 10;
    EXPECT_TRUE(GetLevelScheduleRewardsQry::Execute().empty());
}

// Covers two ways to have no schedule: no game settings at all, and settings that lack the
// rewardsConfig section.
TEST_F(LevelRewardsTest, WithoutARewardsRecordNoScheduleGivesAnything) {
    LevelState::ActiveLevelIndex = 0;
    EXPECT_TRUE(GetLevelScheduleRewardsQry::Execute().empty()) << "no game settings";
    test::UseGameSettings(R"({"wordGameConfig": {}})");
    EXPECT_TRUE(GetLevelScheduleRewardsQry::Execute().empty());
}

TEST_F(LevelRewardsTest, AnEmptyListIsCachedForTheRound) {
    UseEconomy(true);
    // This tag has no payment, the level has no rewards and no schedule is set, so all three
    // sources give nothing.
    PlayLevel("level_difficulty_super_hard", std::nullopt);
    EXPECT_TRUE(GetActiveLevelRewardsQry::Execute().empty());
    // An optional holding an empty list means "worked out, nothing to give", while an unset
    // optional means "not worked out yet". Treating both alike would make the next query build the
    // list again.
    ASSERT_TRUE(RewardsState::LevelCompletionRewards.has_value());

    // A later change of the level's rewards waits for the next round.
    PlayLevel("level_difficulty_hard", std::nullopt);
    EXPECT_TRUE(GetActiveLevelRewardsQry::Execute().empty());
    // Once the cached list is gone, the query reads the level that is active now and finds the 30
    // coins for hard.
    RewardsState::ResetBeforeGameplay();
    EXPECT_EQ(Describe(GetActiveLevelRewardsQry::Execute()), std::vector<std::string>{"coins 30"});
}

TEST_F(LevelRewardsTest, WithTheEconomyOffTheLevelKeepsItsOwnRewards) {
    UseEconomy(false);
    PlayLevel("level_difficulty_hard", nlohmann::ordered_map<std::string, std::string>{{"coins", R"({"currencyAmount":25})"}});
    // With the economy off the result is null, not a reward of zero coins, so callers have to
    // check the pointer.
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
    // Called for its side effect: it fills the cache, so that the reset has a list to drop. The
    // same holds for the call before the second reset.
    GetActiveLevelRewardsQry::Execute();
    RewardsState::ResetAfterGameplay();
    EXPECT_FALSE(RewardsState::LevelCompletionRewards.has_value());
    GetActiveLevelRewardsQry::Execute();
    RewardsState::ResetBeforeGameplay();
    EXPECT_FALSE(RewardsState::LevelCompletionRewards.has_value());
}

// One row of the factory table. The amount is compared only when a reward is made, and an empty
// error means that no error line may be logged.
struct FactoryCase {
    std::string name;
    std::string id;
    std::string value;
    bool made;
    int amount;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.name; }

class RewardFactoryTest : public test::EngineTest, public ::testing::WithParamInterface<FactoryCase> {};

// Coins JSON that cannot be read still pays: the default record, after the
// error line; an id of no kind makes none, quietly.
TEST_P(RewardFactoryTest, MakesCoinsAndRefusesTheRest) {
    const auto& c = GetParam();
    const auto reward = RewardFactory::Create(c.id, c.value);
    // Not being made is an expected outcome for some rows, so the checks on the reward itself sit
    // behind the null test.
    EXPECT_EQ(reward != nullptr, c.made);
    if (reward) {
        EXPECT_EQ(reward->ID, "coins");
        EXPECT_EQ(std::dynamic_pointer_cast<CurrencyRewardDataModel>(reward)->currencyAmount, c.amount);
    }
    if (c.error.empty()) {
        EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
    } else {
        EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, c.error));
    }
}

// "lots" does not parse as JSON, while "40" parses but is a number and not an object. Both end in
// the same error and a coins reward of 0. The unknown id is refused before its well-formed JSON
// matters, without a log line. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardFactoryTest,
    ::testing::Values(FactoryCase{"Coins", "coins", R"({"currencyAmount":40})", true, 40, ""},
                      FactoryCase{"UnknownId", "gems", R"({"currencyAmount":40})", false, 0, ""},
                      FactoryCase{"NotJson", "coins", "lots", true, 0,
                                  "Failed to deserialize json 'lots' for id 'coins' for type "
                                  "'lexiburst::CurrencyRewardDataModel'"},
                      FactoryCase{"NoRecord", "coins", "40", true, 0,
                                  "Failed to deserialize json '40' for id 'coins' for type "
                                  "'lexiburst::CurrencyRewardDataModel'"}),
    [](const auto& info) { return info.param.name; });

TEST(CurrencyRewardTest, MultiplyScalesTheAmount) {
    CurrencyRewardDataModel reward("coins", 12);
    reward.Multiply(3);
    EXPECT_EQ(reward.currencyAmount, 36);
}

}  // namespace
}  // namespace lexiburst
