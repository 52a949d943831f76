/*
 * Checks the two signals drawn from cumulative ad revenue: a single event when one threshold is
 * reached, and a ladder of repeated "ccrtcumulative" events at rising totals. Each impression adds
 * to a saved total, which is then compared with the configured threshold and with the next rung.
 * The total, the sent flag, the rung count and the ladder's steps are kept in a file, so restarts
 * neither repeat events nor lose revenue. Where no file exists yet, older stored settings supply
 * the starting values, and the migration tests cover that path field by field.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "tests/sdk/ads/core/revenue/revenue_test_support.h"

namespace {

using engine::Decimal;
using engine::LogLevel;
using revenue_test::ThresholdConfig;

Decimal D(const std::string& text) { return *Decimal::Parse(text); }

class RevenueThresholdTrackerTest : public revenue_test::RevenueTest {};

// Even with threshold 0 nothing goes out before an impression arrives. The first one sends the
// event with total 0.0025, and the saved flag then silences the second, as well as the third after
// the restart.
TEST_F(RevenueThresholdTrackerTest, ThresholdZeroSendsAtTheFirstImpressionOnlyAlsoAfterARestart) {
    thresholdSource->record = ThresholdConfig("0");
    Start();
    Interstitial(0.0025);
    Interstitial(0.0025);
    auto sent = Delivered("CustomClientRevenueThresholdReached");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Categories,
              (std::vector<std::string>{"CustomClientRevenueThresholdReached", "TimeFramed", "Global"}));
    EXPECT_EQ(*sent[0].Payload.Find("cumulative_revenue"), bfn::AnalyticsValue(D("0.0025")));
    EXPECT_TRUE(Saved()->IsEventLogged);

    Restart();
    Interstitial(0.0025);
    // The sink is new after Restart, so an empty result means that this run sent nothing, while
    // the total went on from 0.005 to 0.0075.
    EXPECT_TRUE(Delivered("CustomClientRevenueThresholdReached").empty());
    EXPECT_EQ(Saved()->CumulativeRevenue, D("0.0075"));
}

TEST_F(RevenueThresholdTrackerTest, ThresholdOneSendsAtTheImpressionThatReachesIt) {
    thresholdSource->record = ThresholdConfig("1.0");
    Start();
    std::vector<std::size_t> sentAfter;
    // The totals run 0.3, 0.7, 1.0, 1.5. Reaching the threshold exactly is enough, so the third
    // impression sends the event and the fourth does not repeat it.
    for (const double revenue : {0.3, 0.4, 0.3, 0.5}) {
        Interstitial(revenue);
        sentAfter.push_back(Delivered("CustomClientRevenueThresholdReached").size());
    }
    EXPECT_EQ(sentAfter, (std::vector<std::size_t>{0, 0, 1, 1}));
    EXPECT_EQ(*Delivered("CustomClientRevenueThresholdReached")[0].Payload.Find("cumulative_revenue"),
              bfn::AnalyticsValue(D("1.0")));
}

// One ladder run: the configured steps, the revenue of each impression and the totals at which a
// rung should be reported.
struct LadderCase {
    std::string name;
    std::vector<std::string> steps;
    std::vector<double> impressions;
    // The totals at which a "ccrtcumulative" event went out.
    std::vector<std::string> rungTotals;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

class RevenueThresholdLadderTest : public RevenueThresholdTrackerTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(RevenueThresholdLadderTest, RungsAndTheirStepAmounts) {
    const LadderCase& c = GetParam();
    // A threshold nobody reaches keeps the single event out of the way.
    thresholdSource->record = ThresholdConfig("1000", c.steps);
    Start();
    std::vector<std::string> totals;
    for (const double revenue : c.impressions) {
        // Comparing the count before and after each impression ties every event to the total that
        // caused it.
        const std::size_t before = Delivered("ccrtcumulative").size();
        Interstitial(revenue);
        // ToString drops trailing zeros, which is why the expected totals read "1" and not "1.0".
        if (Delivered("ccrtcumulative").size() > before) totals.push_back(Saved()->CumulativeRevenue.ToString());
    }
    EXPECT_EQ(totals, c.rungTotals);
    const auto sent = Delivered("ccrtcumulative");
    for (const auto& event : sent) {
        EXPECT_EQ(event.Categories, (std::vector<std::string>{"ccrtcumulative", "TimeFramed", "Global"}));
        // This is neither the total nor the impression's own amount: in HalfThenOne an impression
        // of 0.5 reaches the rung at 0.5, and 1.0 is still expected.
        EXPECT_EQ(*event.Payload.Find("revenue"), bfn::AnalyticsValue(1.0));
        EXPECT_EQ(*event.Payload.Find("ad_format"), bfn::AnalyticsValue("interstitial"));
        EXPECT_EQ(*event.Payload.Find("currency"), bfn::AnalyticsValue("USD"));
    }
    // The saved count goes up by one for each event sent, so after a jump it can lag behind the
    // rungs that the total has already passed.
    EXPECT_EQ(Saved()->ReachedThresholdsCount, static_cast<int>(c.rungTotals.size()));
}

// The last step repeats for ever. HalfThenOne has rungs at 0.5, 1.5, 2.5 and 3.5, and its six
// impressions end at 3.0, so three are reported. In the jump case, 3.0 passes rungs 1, 2 and 3 at
// once but reports one; the next two tiny impressions report the others, and the last, at 3.003,
// is short of rung 4.
INSTANTIATE_TEST_SUITE_P(
    Ladders, RevenueThresholdLadderTest,
    ::testing::Values(
        LadderCase{"HalfThenOne", {"0.5", "1.0"}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {"0.5", "1.5", "2.5"}},
        LadderCase{"OneEach", {"1.0"}, {1.0, 1.0, 1.0}, {"1", "2", "3"}},
        LadderCase{"AJumpPassesOneRungAtATime", {"1.0"}, {3.0, 0.001, 0.001, 0.001}, {"3", "3.001", "3.002"}}),
    [](const auto& info) { return info.param.name; });

// Reaching the first rung freezes the steps in the saved data. The next rung therefore stays at
// 2.0 after the configuration changes to 0.1: the total of 1.5 sends nothing, and 2.0 sends the
// second event.
TEST_F(RevenueThresholdTrackerTest, TheLadderKeepsItsStepsOnceTheFirstRungIsReached) {
    thresholdSource->record = ThresholdConfig("1000", std::vector<std::string>{"1.0"});
    Start();
    Interstitial(1.0);
    ASSERT_EQ(Delivered("ccrtcumulative").size(), 1u);
    thresholdSource->record = ThresholdConfig("1000", std::vector<std::string>{"0.1"});
    Interstitial(0.5);
    EXPECT_EQ(Delivered("ccrtcumulative").size(), 1u);
    Interstitial(0.5);
    EXPECT_EQ(Delivered("ccrtcumulative").size(), 2u);
    EXPECT_EQ(Saved()->ThresholdSteps, (std::optional<std::vector<Decimal>>{{D("1.0")}}));
}

TEST_F(RevenueThresholdTrackerTest, WithoutAConfigRecordTheRevenueStillAddsUpAndTheNextImpressionAfterItArrivesCounts) {
    Start();
    for (int i = 0; i < 3; ++i) Interstitial(0.0025);
    EXPECT_EQ(Saved()->CumulativeRevenue, D("0.0075"));
    EXPECT_TRUE(Delivered("CustomClientRevenueThresholdReached").empty());
    EXPECT_TRUE(Delivered("ccrtcumulative").empty());
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);

    // The total of 0.0075 is already past the threshold of 0.005, but the check runs only on an
    // impression. The next one brings the total to 0.01, which also meets the first rung exactly.
    thresholdSource->record = ThresholdConfig("0.005", std::vector<std::string>{"0.01"});
    Interstitial(0.0025);
    EXPECT_EQ(Delivered("CustomClientRevenueThresholdReached").size(), 1u);
    EXPECT_EQ(Delivered("ccrtcumulative").size(), 1u);
}

TEST_F(RevenueThresholdTrackerTest, AFrozenLadderIsWalkedEvenWithoutAConfigRecord) {
    // Has to be written before Start, which takes the older settings over as saved steps. With
    // steps already saved the ladder needs no configuration, whereas the single event does.
    engine::StoredSettings::SetString("BFN_AppsFlyer_SavedRevenueThresholds", "[1.0]");
    Start();
    Interstitial(1.0);
    EXPECT_EQ(Delivered("ccrtcumulative").size(), 1u);
    EXPECT_TRUE(Delivered("CustomClientRevenueThresholdReached").empty());
}

TEST_F(RevenueThresholdTrackerTest, TheFileAsWrittenAfterOneImpression) {
    Start();
    Interstitial(0.0025);
    // The comparison is exact, including the indentation and the missing final newline. The total
    // is written as a plain number, and the steps have no key at all until they are set.
    EXPECT_EQ(engine::Storage::ReadFile(DataFile()).value_or("(none)"),
              "{\n  \"is_event_logged\": false,\n  \"cumulative_revenue\": 0.0025,\n  \"reached_thresholds_count\": 0\n}");
}

// As doubles, 0.1 + 0.2 gives 0.30000000000000004, so "0.3" shows that the total is added up in
// decimals.
TEST_F(RevenueThresholdTrackerTest, RevenuesAddUpExactly) {
    Start();
    Interstitial(0.1);
    Interstitial(0.2);
    EXPECT_EQ(Saved()->CumulativeRevenue.ToString(), "0.3");
}

// Older stored settings, split into text and integer values, with the data expected from them and
// the number of exceptions that should be logged.
struct MigrationCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, int>> numbers;
    bool isEventLogged;
    std::string cumulativeRevenue;
    int reachedThresholdsCount;
    std::optional<std::vector<std::string>> steps;
    std::size_t exceptions;
};

void PrintTo(const MigrationCase& c, std::ostream* os) { *os << c.name; }

class RevenueThresholdMigrationTest : public RevenueThresholdTrackerTest,
                                      public ::testing::WithParamInterface<MigrationCase> {};

// Calls DefaultData directly, with no pipeline and no file, so only the reading of the settings is
// tested.
TEST_P(RevenueThresholdMigrationTest, WithoutAFileTheOlderSettingsAreTakenOver) {
    const MigrationCase& c = GetParam();
    for (const auto& [key, value] : c.texts) engine::StoredSettings::SetString(key, value);
    for (const auto& [key, value] : c.numbers) engine::StoredSettings::SetInt(key, value);
    const auto data = bfn::RevenueThresholdConstants::DefaultData();
    EXPECT_EQ(data->IsEventLogged, c.isEventLogged);
    EXPECT_EQ(data->CumulativeRevenue, D(c.cumulativeRevenue));
    EXPECT_EQ(data->ReachedThresholdsCount, c.reachedThresholdsCount);
    std::optional<std::vector<Decimal>> steps;
    if (c.steps) {
        steps.emplace();
        for (const auto& step : *c.steps) steps->push_back(D(step));
    }
    EXPECT_EQ(data->ThresholdSteps, steps);
    EXPECT_EQ(log().Count(LogLevel::Exception), c.exceptions);
}

// The fields are read in the order flag, revenue, rung count, steps, and a value that fails to
// parse ends the reading with one logged exception. Broken steps thus keep the three fields before
// them, while the broken revenue "12,5" keeps only the flag and leaves the count at 0 although 2
// is stored.
INSTANTIATE_TEST_SUITE_P(
    Settings, RevenueThresholdMigrationTest,
    ::testing::Values(MigrationCase{"Nothing", {}, {}, false, "0", 0, std::nullopt, 0},
                      MigrationCase{"All",
                                    {{"BFN_AppsFlyer_CumulativeRevenue", "12.5"},
                                     {"BFN_AppsFlyer_SavedRevenueThresholds", "[0.5, 1]"}},
                                    {{"BFN_AppsFlyer_CustomClientRevenueThresholdReached", 1},
                                     {"BFN_AppsFlyer_ReachedThresholdsCount", 3}},
                                    true, "12.5", 3, std::vector<std::string>{"0.5", "1"}, 0},
                      MigrationCase{"BrokenStepsKeepTheFieldsBefore",
                                    {{"BFN_AppsFlyer_CumulativeRevenue", "2.25"},
                                     {"BFN_AppsFlyer_SavedRevenueThresholds", "[0.5,"}},
                                    {{"BFN_AppsFlyer_ReachedThresholdsCount", 2}},
                                    false, "2.25", 2, std::nullopt, 1},
                      MigrationCase{"BrokenRevenueStopsThere",
                                    {{"BFN_AppsFlyer_CumulativeRevenue", "12,5"}},
                                    {{"BFN_AppsFlyer_CustomClientRevenueThresholdReached", 1},
                                     {"BFN_AppsFlyer_ReachedThresholdsCount", 2}},
                                    true, "0", 0, std::nullopt, 1}),
    [](const auto& info) { return info.param.name; });

// The total goes on from 12.5 to 13, and the flag taken over keeps the single event quiet even at
// threshold 0.
TEST_F(RevenueThresholdTrackerTest, MigratedSettingsCarryIntoTheTracker) {
    engine::StoredSettings::SetString("BFN_AppsFlyer_CumulativeRevenue", "12.5");
    engine::StoredSettings::SetInt("BFN_AppsFlyer_CustomClientRevenueThresholdReached", 1);
    thresholdSource->record = ThresholdConfig("0");
    Start();
    Interstitial(0.5);
    EXPECT_EQ(Saved()->CumulativeRevenue, D("13"));
    EXPECT_TRUE(Delivered("CustomClientRevenueThresholdReached").empty());

    // Once written, the file is the only source.
    engine::StoredSettings::SetString("BFN_AppsFlyer_CumulativeRevenue", "99");
    Restart();
    Interstitial(0.5);
    // Reading the changed setting again would have given 99.5.
    EXPECT_EQ(Saved()->CumulativeRevenue, D("13.5"));
}

}  // namespace
