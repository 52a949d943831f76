/*
 * Checks how AdsConfigManager decides whether an interstitial may be shown at a placement, and
 * what it logs and reports about each decision. A test gives the fake proxy a configuration, runs
 * Init, fixes the random draw and then asks for a placement. Each rule writes a log line, and the
 * results of a full check go out together in one Ad_Check event. Reported shows, stored counts,
 * custom counters and the test clock carry state from one question to the next, so the order of
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/stored_settings.h"
#include "engine/text/date_time.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ads_config_manager.h"
#include "sdk/ads/core/pacing/pacing_texts.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/core/stub_ad_unit.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;

class InterstitialPacingTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The rule results are logged at Info, so the tests that look for those lines need this
        // level. The full name matters: plain LogLevel in this file is the engine's enum, a
        // different type.
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        engine::DateTime::SetUtcClock([this] { return now; });
    }

    // Starts the manager on this record (none: no record at all), with
    // draws taken from `draws` in turn.
    void Start(const std::optional<std::string>& json) {
        // Set before Init, so the manager starts on this record. Null stands for having none,
        // which differs from an empty JSON object.
        proxy->remoteConfig->config = json ? bfn_test::AdsConfigFrom(*json) : nullptr;
        configManager.Init();
        // The function reads the member at each draw, so a test may assign draws after Start.
        // Values repeat in a cycle: with one value each draw gets it, and with none the draw is 0.
        // Start does not set drawAt back, so a longer list may begin partway through.
        configManager.SetProbabilityDraw([this] { return draws.empty() ? 0.0 : draws.at(drawAt++ % draws.size()); });
    }

    std::vector<std::string> AdsLines(LogLevel level = LogLevel::Info) const {
        std::vector<std::string> lines;
        for (const auto& entry : lexiburst::test::TestEnvironment::Log().Entries())
            if (entry.level == level && entry.message.rfind("[BFNSDK][Ads]", 0) == 0) lines.push_back(entry.message);
        return lines;
    }
    bool Logged(const std::string& line, LogLevel level = LogLevel::Info) const {
        for (const auto& logged : AdsLines(level))
            if (logged == line) return true;
        return false;
    }
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> Checks() const { return proxy->analytics->Named("Ad_Check"); }
    // Keys come out in the payload's own order, so comparing them checks the order as well as the
    // set.
    static std::vector<std::string> Keys(const bfn::AnalyticsEvent& event) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.Payload) keys.push_back(key);
        return keys;
    }

    engine::DateTime now = engine::DateTime(2024, 3, 5, 7, 8, 9, 0, engine::DateTimeKind::Utc);
    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    // Members are built in the order they are declared: the manager needs the proxy above it, and
    // the reference below needs the manager.
    bfn::AdManager manager{proxy};
    bfn::AdsConfigManager& configManager = manager.ConfigManager();
    std::vector<double> draws;
    std::size_t drawAt = 0;
};

// A placement "p" that passes the newcomers rule at once.
constexpr const char* Open = R"({"placements": {"p": {"interstitial_probability": 1}}})";

TEST_F(InterstitialPacingTest, TheAnswerAndItsEventForEachKindOfPlacement) {
    struct Case {
        const char* name;
        std::optional<std::string> config;
        bool bypass;
        std::string placement;
        double draw;
        bool answer;
        std::string line;
        LogLevel level;
        // The "Ad_Check" payload's keys; none for no event.
        std::optional<std::vector<std::string>> keys;
    };
    // Listed in the order the event must have: the check results first, then the details of the
    // request.
    const std::vector<std::string> full = {"newcomers_result", "frequency_result",    "probability_result",
                                           "interstitial_cpm_result", "newcomers_cpm_result", "placement",
                                           "placement_id",     "date_time",          "show_ad",
                                           "funnel_id"};
    // The cases go from the earliest exit to the full check. Bypass and always show answer before
    // any placement is looked up, then come missing placements and an unlisted one. The last three
    // show that a draw passes when it is no greater than the probability: 0.999 against 1 passes,
    // 0.001 against 0 fails, and 0 against 0 passes.
    const std::vector<Case> cases = {
        {"bypass", Open, true, "p", 0.5, true, "[BFNSDK][Ads] Restriction rules disabled -> True", LogLevel::Info,
         std::vector<std::string>{"debug_always_pass"}},
        {"bypass wins over always show", Open, true, "debug_always_show", 0.5, true,
         "[BFNSDK][Ads] Restriction rules disabled -> True", LogLevel::Info,
         std::vector<std::string>{"debug_always_pass"}},
        {"always show without config", std::nullopt, false, "debug_always_show", 0.5, true,
         "[BFNSDK][Ads] Debug always show placement -> True", LogLevel::Info,
         std::vector<std::string>{"debug_always_pass"}},
        {"no placements", std::string("{}"), false, "p", 0.5, true, "[BFNSDK][Ads] Config.Placements is null -> True",
         LogLevel::Info, std::nullopt},
        {"unlisted", Open, false, "x", 0.5, false, "[BFNSDK][Ads] No configuration for placement \"x\" -> False",
         LogLevel::Warning, std::nullopt},
        {"full check passes", Open, false, "p", 0.999, true, "[BFNSDK][Ads] Final rules result for placement \"p\" -> True",
         LogLevel::Info, full},
        {"missing probability fails a draw above 0", std::string(R"({"placements": {"p": {}}})"), false, "p", 0.001,
         false, "[BFNSDK][Ads] Final rules result for placement \"p\" -> False", LogLevel::Info, full},
        {"missing probability passes the draw 0", std::string(R"({"placements": {"p": {}}})"), false, "p", 0.0, true,
         "[BFNSDK][Ads] Checking probability: random = 0, probability = 0 -> True", LogLevel::Info, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lexiburst::test::TestEnvironment::Log().Clear();
        proxy->analytics->events.clear();
        // Must come before the bypass flag is set, or it would wipe the flag. It also clears the
        // newcomers count left by the previous case, since the cases share one manager.
        engine::StoredSettings::DeleteAll();
        if (c.bypass) engine::StoredSettings::SetInt("BFN_AdManager_RulesBypassEnabled", 1);
        proxy->remoteConfig->Apply(c.config ? bfn_test::AdsConfigFrom(*c.config) : nullptr);
        Start(c.config);
        draws = {c.draw};
        EXPECT_EQ(configManager.CheckIfInterstitialAvailableForPlacement(c.placement), c.answer);
        EXPECT_TRUE(Logged(c.line, c.level)) << c.line;
        const auto checks = Checks();
        // Answers given for want of configuration send no event, whether the answer is yes or no.
        if (!c.keys) {
            EXPECT_TRUE(checks.empty());
            continue;
        }
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(Keys(*checks[0]), *c.keys);
        EXPECT_EQ(checks[0]->Payload.Find("mediation"), nullptr) << "sent straight to analytics";
        if (c.bypass) {
            EXPECT_EQ(configManager.NewcomersIntertstitialCount(), 0) << "the bypass counts nothing";
        }
        // These keys mark a full check, the kind that raises the newcomers count. The count is 1
        // in each such case because storage was cleared at the top of the loop.
        if (c.keys == full) {
            // The month comes first, and the hour is on a 24-hour clock.
            EXPECT_EQ(*checks[0]->Payload.Find("date_time"), bfn::AnalyticsValue("03/05/2024 07:08:09"));
            EXPECT_EQ(*checks[0]->Payload.Find("show_ad"), bfn::AnalyticsValue(c.answer));
            // The key is present but holds an absent value, so the event has the same keys with or
            // without an ad unit.
            EXPECT_TRUE(checks[0]->Payload.Find("funnel_id")->IsAbsent()) << "no unit";
            EXPECT_EQ(configManager.NewcomersIntertstitialCount(), 1);
        }
    }
}

TEST_F(InterstitialPacingTest, TheFirstImpressionsOfTheAppsLifeAreBlocked) {
    // The limit of -1 seconds lets the time rule pass at once, since 0 > -1, and leaves the count
    // rule to decide the answers.
    Start(R"({"placements": {"p": {"interstitial_probability": 1, "interstitial": {
        "newcomers_restrictions": {"block_first_impressions": 2, "block_first_seconds": -1}}}}})");
    std::vector<bool> answers;
    // The count goes up before it is compared, and the comparison is strict. With a limit of 2 the
    // checks see 1 > 2, 2 > 2 and 3 > 2, so the third is the first to pass.
    for (int i = 0; i < 3; ++i) answers.push_back(configManager.CheckIfInterstitialAvailableForPlacement("p"));
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Newcomers count rule: 2 > 2 -> False"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Newcomers count rule: 3 > 2 -> True"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Newcomers time rule: 0 > -1 -> True"));
    EXPECT_EQ(engine::StoredSettings::GetInt("BFN_AdConfig_NewcomersIntertstitialCount"), 3) << "kept for later runs";
    const auto checks = Checks();
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(*checks[0]->Payload.Find("newcomers_result"), bfn::AnalyticsValue(false));
    EXPECT_EQ(*checks[0]->Payload.Find("probability_result"), bfn::AnalyticsValue(true)) << "every check still runs";
}

TEST_F(InterstitialPacingTest, TheCooldownGrowsWithInterstitialsWithinItsBounds) {
    struct Case {
        const char* rule;
        float cooldown;
    };
    // With a count of 2 the first case gives 60 * 1.5 * 1.5 = 135. An upper bound of 100 cuts that
    // to 100, and a lower bound of 120 wins over the upper one. An adjustment of 5 adds 2 * 5,
    // giving 70. With a per-network table the multiplier is not applied: the answer is 60 and not
    // 60 * 3 * 3 = 540.
    const std::vector<Case> cases = {
        {R"({"min_time_between_interstitials": 60, "min_time_multiplier": 1.5})", 135.0f},
        {R"({"min_time_between_interstitials": 60, "min_time_multiplier": 1.5, "min_time_max_value": 100})", 100.0f},
        {R"({"min_time_between_interstitials": 60, "min_time_multiplier": 1.5, "min_time_max_value": 100,
             "min_time_min_value": 120})",
         120.0f},
        {R"({"min_time_between_interstitials": 60, "min_time_adjustment": 5})", 70.0f},
        {R"({"min_time_between_interstitials": 60, "min_time_multiplier": 3,
             "min_time_between_interstitials_per_network": {"other": 10}})",
         60.0f},
    };
    Start(Open);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        bfn::Rule rule;
        engine::FromJson(engine::ParseJson(c.rule), rule);
        // The count is passed in directly, so no shows have to be reported first.
        EXPECT_FLOAT_EQ(configManager.CooldownTimeBeforeInterstitial(rule, 2), c.cooldown);
    }
}

// Waits 60 s in general but 30 s after a show by netA. The %s is filled in by TimedWith.
constexpr const char* Timed = R"({"placements": {"p": {"interstitial_probability": 1, "interstitial": {
    "ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "and", "rules": [
        {"type": "time_based", "min_time_between_interstitials": 60, "timer_counts_in_background": %s,
         "min_time_between_interstitials_per_network": {"netA": 30}}]}]}}}}})";

std::string TimedWith(bool background) {
    std::string text = Timed;
    // Replaces the two characters of the marker with a bare JSON boolean, without quotes.
    text.replace(text.find("%s"), 2, background ? "true" : "false");
    return text;
}

TEST_F(InterstitialPacingTest, ATimeRuleWaitsFromTheLastShowAndLeavesOutBackgroundTimeUnlessAsked) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "background counts" : "foreground only");
        lexiburst::test::TestEnvironment::Log().Clear();
        // A new manager for each pass, so the show reported in the first pass is not remembered in
        // the second. The proxy is shared.
        bfn::AdManager fresh(proxy);
        bfn::AdsConfigManager& pacing = fresh.ConfigManager();
        // The first pass leaves 20 here. It is set back before the show, so the pause total grows
        // by 20 in both passes.
        proxy->totalPauseTime = 0.0f;
        proxy->remoteConfig->config = bfn_test::AdsConfigFrom(TimedWith(background));
        pacing.Init();
        pacing.SetProbabilityDraw([] { return 0.0; });
        EXPECT_TRUE(pacing.CheckIfInterstitialAvailableForPlacement("p")) << "never shown";
        // With no show yet the elapsed time is infinite, which passes any finite wait, and the
        // rule names no network.
        EXPECT_TRUE(Logged("[BFNSDK][Ads] Checking time based rule [any_int]: Infinity > 60 (none) -> True"));
        // Fixes the start of the wait and the network whose limit applies next, so 30 replaces 60
        // from here on.
        pacing.InterstitialShown("p", "netA");
        now = now.AddSeconds(40);
        proxy->totalPauseTime = 20.0f;  // 20 of those 40 s in the background
        // The flag is itself the expected answer: 40 > 30 passes when background time counts,
        // while 40 - 20 = 20 fails when it does not.
        EXPECT_EQ(pacing.CheckIfInterstitialAvailableForPlacement("p"), background)
            << "netA waits 30 s: 40 s pass, 20 s without the background";
        EXPECT_TRUE(Logged(background ? "[BFNSDK][Ads] Checking time based rule [any_int]: 40 > 30 (netA) -> True"
                                      : "[BFNSDK][Ads] Checking time based rule [any_int]: 20 > 30 (netA) -> False"));
    }
}

TEST_F(InterstitialPacingTest, FrequencyOperatorsCombineGroups) {
    struct Case {
        const char* frequency;
        bool answer;
    };
    // An empty \"and\" is true and an empty \"or\" is false. A missing or unknown operator gives
    // false, even over a group that is true. In the nested case the groups give false and true, so
    // \"or\" passes. A rule of unknown type does not block its group.
    const std::vector<Case> cases = {
        {R"({"rules": [{"operator": "and", "rules": []}]})", false},  // no operator
        {R"({"operator": "or", "rules": []})", false},
        {R"({"operator": "and", "rules": []})", true},
        {R"({"operator": "xor", "rules": [{"operator": "and", "rules": []}]})", false},
        {R"({"operator": "or", "rules": [{"operator": "or", "rules": []}, {"operator": "and", "rules": []}]})", true},
        {R"({"operator": "and", "rules": [{"operator": "and", "rules": [{"type": "unknown"}]}]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        bfn::AdManager fresh(proxy);
        bfn::AdsConfigManager& pacing = fresh.ConfigManager();
        // The tested part is put in as raw JSON. The four closing braces end the interstitial,
        // placement, placements and outer objects.
        proxy->remoteConfig->config = bfn_test::AdsConfigFrom(
            std::string(R"({"placements": {"p": {"interstitial_probability": 1, "interstitial": {"ad_frequency_restrictions": )") +
            c.frequency + "}}}}");
        pacing.Init();
        pacing.SetProbabilityDraw([] { return 0.0; });
        // The analytics object is shared by the cases, so old events must go for the count of one
        // below to hold.
        proxy->analytics->events.clear();
        EXPECT_EQ(pacing.CheckIfInterstitialAvailableForPlacement("p"), c.answer);
        const auto checks = Checks();
        ASSERT_EQ(checks.size(), 1u);
        // The other checks pass in this setup, so the frequency result alone decides the answer
        // and must equal it.
        EXPECT_EQ(*checks[0]->Payload.Find("frequency_result"), bfn::AnalyticsValue(c.answer));
    }
}

// The rule asks for a rise of 2 in the counter \"levels\" and also starts afresh after a rewarded
// video.
constexpr const char* Counted = R"({"placements": {"p": {"interstitial_probability": 1, "interstitial": {
    "ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "and", "rules": [
        {"type": "custom", "key": "levels", "min_count_between_interstitials": 2,
         "reset_timer_after_rewarded_video": true}]}]}}}}})";

TEST_F(InterstitialPacingTest, CustomCountersCountFromTheirLastReset) {
    Start(Counted);
    EXPECT_TRUE(configManager.CheckIfInterstitialAvailableForPlacement("p")) << "no counter under the key";
    int levels = 5;
    // The function is called again at each check and holds a reference to levels, so later
    // assignments reach the rule. The baseline starts at 5, the counter's value at this point.
    configManager.RegisterCustomCounter("levels", [&] { return levels; });
    // Had this replaced the first function, the log line below would show 1000 and not 5.
    configManager.RegisterCustomCounter("levels", [] { return 1000; });
    EXPECT_FALSE(configManager.CheckIfInterstitialAvailableForPlacement("p")) << "the first function stays";
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Checking custom counter rule \"levels\": 5 - 5 > 2 -> False"));
    // A rise equal to the limit is enough: 7 - 5 = 2 passes.
    levels = 7;
    EXPECT_TRUE(configManager.CheckIfInterstitialAvailableForPlacement("p"));
    // Moves the baseline to 7, so the next check sees a rise of 0. The counter itself is not
    // touched.
    configManager.InterstitialWillBeShown(nullptr, "p");
    EXPECT_FALSE(configManager.CheckIfInterstitialAvailableForPlacement("p")) << "a show resets the counters";
    levels = 9;
    // Without this reset 9 - 7 = 2 would pass. The baseline moves to 9 although the show was at a
    // placement the configuration does not list.
    configManager.RewardedVideoShown("elsewhere", "net");
    EXPECT_FALSE(configManager.CheckIfInterstitialAvailableForPlacement("p")) << "and a rewarded show on this rule";
    // With the function gone the rule finds no counter and passes, as it did at the start.
    configManager.UnregisterCustomCounter("levels");
    EXPECT_TRUE(configManager.CheckIfInterstitialAvailableForPlacement("p"));
}

TEST_F(InterstitialPacingTest, ARewardedShowWithoutPlacementRecordsNothing) {
    // This time rule looks at rewarded videos, by way of \"any_rv\", so a rewarded show can hold
    // back an interstitial.
    Start(R"({"placements": {"p": {"interstitial_probability": 1, "interstitial": {
        "ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "and", "rules": [
            {"type": "time_based", "min_time_between_interstitials": 60, "min_time_placements": ["any_rv"]}]}]}}}}})");
    // An empty placement leaves both the show time and the network unset, so the check below
    // passes as if nothing had been shown.
    configManager.RewardedVideoShown("", "net");
    EXPECT_TRUE(configManager.CheckIfInterstitialAvailableForPlacement("p"));
    EXPECT_EQ(configManager.NetworkThatShowedLastImpression(), "");
    configManager.RewardedVideoShown("level_end", "net");
    // The clock has not moved since the show, so 0 s have passed out of the 60 required.
    EXPECT_FALSE(configManager.CheckIfInterstitialAvailableForPlacement("p")) << "any placement id counts";
    EXPECT_EQ(configManager.NetworkThatShowedLastImpression(), "net");
}

TEST_F(InterstitialPacingTest, AThrowingCheckRefusesAndTheOthersStillRun) {
    Start(Open);
    int after = 0;
    // The name given here is also the key of its result in the Ad_Check payload.
    configManager.RegisterInterstitialRestriction("game_result", [](const std::string&) -> bool {
        throw std::runtime_error("no level data");
    });
    // Registered after the throwing check and adds to a counter, so the counter shows that the run
    // went on past the exception.
    configManager.RegisterInterstitialRestriction("later_result", [&](const std::string&) { return ++after > 0; });
    EXPECT_FALSE(configManager.CheckIfInterstitialAvailableForPlacement("p"));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Interstitial restriction \"game_result\" failed: no level data", LogLevel::Error));
    const auto checks = Checks();
    ASSERT_EQ(checks.size(), 1u);
    // A check that throws is reported as false under its own name, like one that refused.
    EXPECT_EQ(*checks[0]->Payload.Find("game_result"), bfn::AnalyticsValue(false));

    // Taken out first, since it would go on refusing and hide the effect of the replacement below.
    configManager.UnregisterInterstitialRestriction("game_result");
    configManager.RegisterInterstitialRestriction("probability_result", [](const std::string&) { return true; });
    draws = {0.9999};
    // Cleared so that index 0 below is the event of the next check.
    proxy->analytics->events.clear();
    EXPECT_TRUE(configManager.CheckIfInterstitialAvailableForPlacement("p"));
    // Index 2 is where the built-in probability check stands, after newcomers and frequency.
    // Adding the replacement at the end would have moved the key.
    EXPECT_EQ(Keys(*Checks()[0])[2], "probability_result") << "a replaced check keeps its place";
}

TEST_F(InterstitialPacingTest, CpmChecksReadTheUnitsAd) {
    struct Case {
        const char* config;
        double revenue;
        int priorChecks;
        bool answer;
        const char* line;
    };
    // The cpm is the ad's revenue times 1000: 0.001953125 gives 1.953125, below the minimum of 2.
    // In the second case one earlier check lowers the floor to (300 - 100) * 0.5 = 100, which 250
    // clears. In the third the floor is 0 and a cpm of 0 passes, so being equal to the floor is
    // enough. The space that ends the newcomers lines is part of the logged text.
    const std::vector<Case> cases = {
        {R"({"placements": {"p": {"interstitial_probability": 1, "interstitial": {
             "impression_restrictions": {"min_cpm_value": 2}}}}})",
         0.001953125, 0, false,
         "[BFNSDK][Ads] Checking interstitial revenue: min cpm = 2, actual cpm = 1.953125 -> False"},
        {R"({"placements": {"p": {"interstitial_probability": 1}}, "newcomers_cpm_restrictions": {
             "initial_floor": 300, "static_decrease": 100, "multiplier_decrease": 0.5,
             "applies_for_first_n_ad_checks": 3}})",
         0.25, 1, true, "[BFNSDK][Ads] Checking newcomers cpm restriction: min cpm = 100, actual cpm = 250 -> True "},
        {R"({"placements": {"p": {"interstitial_probability": 1}}, "newcomers_cpm_restrictions": {
             "initial_floor": 10, "applies_for_first_n_ad_checks": 1}})",
         0.0, 1, true, "[BFNSDK][Ads] Checking newcomers cpm restriction: min cpm = 0, actual cpm = 0 -> True "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Clears the stored newcomers count before the next manager is made, so no case starts
        // from the checks of the one before.
        engine::StoredSettings::DeleteAll();
        lexiburst::test::TestEnvironment::Log().Clear();
        bfn::AdManager fresh(proxy);
        bfn::AdsConfigManager& pacing = fresh.ConfigManager();
        proxy->remoteConfig->config = bfn_test::AdsConfigFrom(c.config);
        pacing.Init();
        pacing.SetProbabilityDraw([] { return 0.0; });
        // Stands for checks made earlier in the app's life, which decide how far the newcomers
        // floor has come down.
        pacing.SetNewcomersIntertstitialCount(c.priorChecks);
        // The cpm checks take the revenue from the ad held by the unit, so a unit has to be passed
        // here, unlike in the tests above.
        EXPECT_EQ(pacing.CheckIfInterstitialAvailableForPlacement("p", bfn_test::UnitWithAd(c.revenue)), c.answer);
        EXPECT_TRUE(Logged(c.line)) << c.line;
    }
}

TEST(PacingTextsTest, NumbersAndDates) {
    // The form a time rule logs when nothing has been shown yet.
    EXPECT_EQ(bfn::PacingTexts::Number(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(bfn::PacingTexts::Number(1.5f), "1.5");
    // Widened to a double, 0.1f is about 0.10000000149, so a float has to be written with float
    // precision to come out as 0.1.
    EXPECT_EQ(bfn::PacingTexts::Number(0.1f), "0.1");
    // Milliseconds are dropped and not rounded: 999 ms leaves the seconds at 00. Single digits are
    // padded to two.
    EXPECT_EQ(bfn::PacingTexts::GeneralDateTime(engine::DateTime(2024, 12, 25, 23, 5, 0, 999, engine::DateTimeKind::Utc)),
              "12/25/2024 23:05:00");
}

}  // namespace
