/*
 * Checks how the reward factory turns an id with JSON, or a schedule entry, into a reward model,
 * and how each kind multiplies itself. The JSON cases are a table: each row puts its settings in
 * force, creates a reward and compares a one-line description of it, along with the error log.
 * Values that are missing, zero or negative are filled from the settings in force, so these have
 * to be set before the factory is called. The multiplication test works on bare models and needs
 * no settings.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/player_infinite_lives_reward_data_model.h"
#include "meta/rewards/reward_factory.h"
#include "meta/rewards/reward_schedule_container.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"
#include "tests/meta/rewards/rewards_settings_fixture.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A boost record at its defaults and lives whose grants last 45 minutes.
constexpr const char* kSettings = R"({
    "rewardsConfig": {"rewardBoostConfig": {}, "infiniteLivesConfig": {}},
    "playerLivesConfig": {"enabled": true, "infiniteLivesEnabled": true, "infiniteLivesDurationMinutes": 45}})";
// Lives, but no boost record under the rewards.
constexpr const char* kNoBoostRecord = R"({"rewardsConfig": {},
    "playerLivesConfig": {"infiniteLivesDurationMinutes": 45}})";

// The reward as "Kind id values", or "none".
std::string Describe(const std::shared_ptr<RewardDataModel>& reward) {
    // Null comes first, as the flags below read through the pointer.
    if (!reward) return "none";
    // The flags go at the end and appear when they differ from the usual: a reward that wants a
    // popup, or one left out of the in-level list. An ordinary reward adds nothing.
    const std::string flags = std::string(reward->RequirePopup ? " popup" : "") +
                              (reward->ShowInLevelRewardContainer ? "" : " unlisted");
    if (const auto* coins = dynamic_cast<const CurrencyRewardDataModel*>(reward.get()))
        return "Coins " + reward->ID + " " + std::to_string(coins->currencyAmount) + flags;
    if (const auto* boost = dynamic_cast<const TimedRewardBoostRewardDataModel*>(reward.get()))
        return "Boost " + reward->ID + " x" + std::to_string(boost->rewardsMultiplier) + " " +
               std::to_string(boost->durationMinutes) + "m" + flags;
    if (const auto* lives = dynamic_cast<const PlayerInfiniteLivesRewardDataModel*>(reward.get()))
        return "Lives " + reward->ID + " " + std::to_string(lives->durationMinutes) + "m" + flags;
    return "other";
}

struct JsonCase {
    std::string name;
    // The game settings in force for this row, as JSON.
    const char* settings;
    std::string id;
    // No value and the text "null" are different inputs: the first makes no reward, the second
    // makes a record at its defaults.
    std::optional<std::string> json;
    // What Describe must return for the reward made.
    std::string made;
    std::string error;  // empty: no error line at all
};

// GoogleTest finds this by argument lookup and prints the row's name on failure instead of the raw
// bytes of the struct.
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

class RewardFactoryJsonTest : public test::EngineTest, public ::testing::WithParamInterface<JsonCase> {};

TEST_P(RewardFactoryJsonTest, MakesTheKindTheIdNames) {
    const auto& c = GetParam();
    test::UseGameSettings(c.settings);
    EXPECT_EQ(Describe(RewardFactory::Create(c.id, c.json)), c.made);
    // A row without an error text demands a silent log, so a stray error fails it even when the
    // reward is right.
    if (c.error.empty()) {
        EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
    } else {
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.error));
    }
}

// Row by row: an empty boost object reads as zeros, which the settings turn into x2 and 20
// minutes; with no boost record to fill from, the zeros stay. Lives of 0 minutes become 45, taken
// from the lives settings and not from the empty record under the rewards. The id passed in wins
// over an "ID" in the JSON. The broken boost had already read a 5, yet comes out as x2. Row names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardFactoryJsonTest,
    ::testing::Values(
        JsonCase{"BoostTakesTheConfigDefaults", kSettings, "reward_boost", "{}", "Boost reward_boost x2 20m", ""},
        JsonCase{"BoostKeepsItsOwnValues", kSettings, "reward_boost", R"({"rewardsMultiplier":3,"durationMinutes":5})",
                 "Boost reward_boost x3 5m", ""},
        JsonCase{"BoostNegativeTakesTheConfig", kSettings, "reward_boost", R"({"rewardsMultiplier":-1})",
                 "Boost reward_boost x2 20m", ""},
        JsonCase{"BoostWithoutABoostRecordKeepsZero", kNoBoostRecord, "reward_boost", "{}", "Boost reward_boost x0 0m",
                 ""},
        JsonCase{"LivesOfNoLengthTakeTheLivesRecord", kSettings, "infinite_lives", R"({"durationMinutes":0})",
                 "Lives infinite_lives 45m", ""},
        JsonCase{"LivesKeepTheirOwnLength", kSettings, "infinite_lives", R"({"durationMinutes":30})",
                 "Lives infinite_lives 30m", ""},
        JsonCase{"TheJsonCannotRenameTheReward", kSettings, "coins",
                 R"({"ID":"gems","currencyAmount":3,"RequirePopup":true,"ShowInLevelRewardContainer":false})",
                 "Coins coins 3 popup unlisted", ""},
        JsonCase{"JsonNullIsADefaultRecord", kSettings, "infinite_lives", "null", "Lives infinite_lives 45m", ""},
        JsonCase{"NoJsonIsNone", kSettings, "coins", std::nullopt, "none", ""},
        // A record half read is no record: the default one is validated.
        JsonCase{"BrokenBoostJson", kSettings, "reward_boost", R"({"rewardsMultiplier":5,"durationMinutes":"x"})",
                 "Boost reward_boost x2 20m",
                 "Failed to deserialize json '{\"rewardsMultiplier\":5,\"durationMinutes\":\"x\"}' for id "
                 "'reward_boost' for type 'lexiburst::TimedRewardBoostRewardDataModel'"},
        JsonCase{"BrokenLivesJson", kSettings, "infinite_lives", "{", "Lives infinite_lives 45m",
                 "Failed to deserialize json '{' for id 'infinite_lives' for type "
                 "'lexiburst::PlayerInfiniteLivesRewardDataModel'"}),
    [](const auto& info) { return info.param.name; });

class RewardFactoryScheduleTest : public test::EngineTest {};

TEST_F(RewardFactoryScheduleTest, EntriesGiveTheirKindWithoutAnId) {
    test::UseGameSettings(kSettings);
    TimedRewardBoostRewardScheduleContainer boost;
    boost.multiplier = 3;
    // Zero minutes are filled from the settings just as in the JSON path, giving 20, while the
    // multiplier of 3 is kept.
    boost.minutes = 0;
    PlayerInfiniteLivesRewardScheduleContainer lives;
    lives.minutes = 15;
    // The base entry stands for no kind of reward, so the factory returns null for it, as it does
    // for a null entry.
    RewardScheduleContainer plain;

    // The two spaces are the empty id between the kind and its values. This entry is asked
    // directly; the others go through the factory.
    EXPECT_EQ(Describe(boost.ObtainRewardDataModel()), "Boost  x3 20m");
    EXPECT_EQ(Describe(RewardFactory::Create(&lives)), "Lives  15m");
    EXPECT_EQ(Describe(RewardFactory::Create(&plain)), "none");
    EXPECT_EQ(Describe(RewardFactory::Create(nullptr)), "none");
}

TEST(RewardMultiplyTest, EachKindScalesWhatItPaysAndStopsAtTheLargestInt) {
    CurrencyRewardDataModel coins("coins", 12);
    coins.Multiply(3);
    EXPECT_EQ(coins.currencyAmount, 36);
    // Doubled this would be 3,000,000,000, more than an int holds, so the product must stop at the
    // largest int instead of wrapping.
    coins.currencyAmount = 1'500'000'000;
    coins.Multiply(2);
    EXPECT_EQ(coins.currencyAmount, 2'147'483'647);

    TimedRewardBoostRewardDataModel boost;
    boost.rewardsMultiplier = 2;
    boost.durationMinutes = 20;
    boost.Multiply(3);
    EXPECT_EQ(boost.rewardsMultiplier, 2) << "a boost multiplied lasts longer, it does not multiply more";
    EXPECT_EQ(boost.durationMinutes, 60);
    boost.durationMinutes = 1'200'000'000;
    boost.Multiply(2);
    EXPECT_EQ(boost.durationMinutes, 2'147'483'647);

    PlayerInfiniteLivesRewardDataModel lives;
    lives.durationMinutes = 30;
    lives.Multiply(2);
    EXPECT_EQ(lives.durationMinutes, 60);
    // Saturation works downwards too: twice this is -2,400,000,000, which is held at the smallest
    // int.
    lives.durationMinutes = -1'200'000'000;
    lives.Multiply(2);
    // Written as a subtraction because 2147483648 without its sign does not fit an int literal.
    EXPECT_EQ(lives.durationMinutes, -2'147'483'647 - 1);
}

}  // namespace
}  // namespace lexiburst
