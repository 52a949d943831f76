/*
 * Runs FirebaseAnalyticsSink against a recording vendor API and a recording proxy, then compares
 * what reached them. SetUp installs the recorder before a test builds a sink, Initialize triggers
 * the dependency check, and later sends appear in the recorder's events and calls lists. Two
 * parameterized suites cover the adapting of event names and the conversion of payload values; the
 * plain tests cover the allow list, the start that sinks share, failures and the static
 * operations. The static operations take no sink, so their tests start one first and then find the
 * results in the same recorder.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/math/decimal.h"
#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/sinks/adjust_analytics_sink.h"
#include "sdk/analytics/sinks/firebase_analytics_sink.h"
#include "sdk/analytics/sinks/firebase_initializer.h"
#include "sdk/analytics/sinks/host_firebase_config.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/sinks/vendor_fakes.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::AnalyticsValue;
using bfn::FirebaseAnalyticsSink;
using bfn::FirebaseDependencyStatus;
using bfn::FirebaseParameter;
using engine::LogLevel;
using vendor_test::CheckAnswer;
using Parameters = std::vector<FirebaseParameter>;

class FirebaseAnalyticsSinkTest : public lexiburst::test::EngineTest {
protected:
    // Verbose lets through the sink's own line per event, which two tests look for. The recorder
    // has to be installed here, before a test starts a sink, because Initialize already calls the
    // vendor API.
    void SetUp() override {
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
        bfn::FirebaseAnalyticsApi::SetInstance(api);
    }

    std::shared_ptr<FirebaseAnalyticsSink> MakeSink() {
        return std::make_shared<FirebaseAnalyticsSink>(
            bfn::AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger<FirebaseAnalyticsSink>(*bfn::LoggerFactory::Default()),
            proxy);
    }
    // A started sink over a Firebase that answered Available at once.
    std::shared_ptr<FirebaseAnalyticsSink> StartedSink() {
        // A test that wants another answer sets api->answer or api->status before calling this;
        // with Late the sink comes back while its check is still open.
        auto sink = MakeSink();
        sink->Initialize();
        return sink;
    }

    static std::shared_ptr<bfn::AnalyticsEvent> Event(std::string name, bfn::AnalyticsDictionary payload = {}) {
        auto event = std::make_shared<bfn::AnalyticsEvent>();
        event->Name = std::move(name);
        // The pipeline test registers its sinks under this same category, so the event finds its
        // way to them there.
        event->Categories = {"Global"};
        event->Payload = std::move(payload);
        return event;
    }

    // The record as remote configuration reads it from "firebase_config".
    void UseFirebaseConfig(const std::string& json) {
        proxy->firebaseConfig =
            std::make_shared<bfn::HostFirebaseConfig>(engine::FromJsonText<bfn::HostFirebaseConfig>(json).value());
    }

    // The fixture keeps its own reference, so a test can still change the answers and read the
    // records after SetInstance has taken the pointer.
    std::shared_ptr<vendor_test::RecordingFirebaseAnalyticsApi> api =
        std::make_shared<vendor_test::RecordingFirebaseAnalyticsApi>();
    std::shared_ptr<vendor_test::RecordingProxy> proxy = std::make_shared<vendor_test::RecordingProxy>();
};

// --- names -----------------------------------------------------------------

struct NameCase {
    // Also the suffix of the generated test name, so it must be unique within the suite and hold
    // only characters GoogleTest accepts there.
    std::string name;
    std::string sent;
    std::string logged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase; failures then print the case name instead of the object's bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class FirebaseAnalyticsSinkNameTest : public FirebaseAnalyticsSinkTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FirebaseAnalyticsSinkNameTest, TheNameIsAdaptedToFirebaseRules) {
    auto sink = StartedSink();
    sink->SendEvent(Event(GetParam().sent));
    // ASSERT rather than EXPECT, because events[0] on the next line would read past the end of an
    // empty list.
    ASSERT_EQ(api->events.size(), 1u);
    EXPECT_EQ(api->events[0].name, GetParam().logged);
}

// One letter short of the limit of forty, so whatever is appended first becomes the fortieth
// character.
const std::string Ascii39(39, 'a');
// 26 small letters and 24 capitals; the cut at forty keeps the small ones and A to N.
const std::string Ascii50 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";

// Counts pieces, not bytes: 45 times the two-byte accent gives 45 characters in 90 bytes. Zero
// times gives an empty text.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A blank, a bracket or a dash turns into one underscore apiece, without merging neighbours: the
// blank and bracket in " [" give "__". The limit of forty counts characters, not UTF-8 bytes: 39
// letters plus an accent are 41 bytes and stay whole, and forty accents keep all their 80 bytes.
// Accents themselves are not replaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirebaseAnalyticsSinkNameTest,
    ::testing::Values(NameCase{"BlanksAndBrackets", "Level Complete [Hard]", "Level_Complete__Hard_"},
                      NameCase{"Dashes", "ad-shown-now", "ad_shown_now"},
                      NameCase{"FiftyAsciiCharactersKeepTheFirstForty", Ascii50, Ascii50.substr(0, 40)},
                      NameCase{"AnAccentAtTheCutStaysWhole", Ascii39 + "\xC3\xA9" + "tail", Ascii39 + "\xC3\xA9"},
                      NameCase{"FortyFiveAccentsKeepForty", Repeat("\xC3\xA9", 45), Repeat("\xC3\xA9", 40)},
                      NameCase{"AShortNameStaysAsItIs", "Game_End", "Game_End"}),
    [](const auto& info) { return info.param.name; });

// --- parameters --------------------------------------------------------------

struct PayloadCase {
    std::string name;
    AnalyticsValue value;
    std::optional<FirebaseParameter::Value> parameter;  // none: no parameter
};

void PrintTo(const PayloadCase& c, std::ostream* os) { *os << c.name; }

class FirebaseAnalyticsSinkPayloadTest : public FirebaseAnalyticsSinkTest,
                                         public ::testing::WithParamInterface<PayloadCase> {};

TEST_P(FirebaseAnalyticsSinkPayloadTest, EachPayloadValueBecomesAParameterOfItsKind) {
    auto sink = StartedSink();
    sink->SendEvent(Event("Typed", {{"value", GetParam().value}}));
    // The event is expected even where its only value is dropped; an unsupported value costs the
    // parameter, not the event.
    ASSERT_EQ(api->events.size(), 1u);
    const auto& parameters = api->events[0].parameters;
    // Asks whether an expectation is present, not whether it is true: the case False holds the
    // text "False" and goes on to the comparison below.
    if (!GetParam().parameter) {
        // With no parameter left the event is logged without a list.
        EXPECT_FALSE(parameters.has_value());
        return;
    }
    ASSERT_TRUE(parameters.has_value());
    EXPECT_EQ(*parameters, (Parameters{{"value", *GetParam().parameter}}));
}

// Booleans become the texts "True" and "False", and integers widen to int64 without a change of
// value; 4000000000 would turn negative if it passed through 32 signed bits. UInt64 goes out as a
// double, since 18000000000000000000 is above the int64 maximum of about 9.22e18. The
// floating-point samples are exactly representable, so plain equality works. An absent value, a
// Decimal and nested content give no parameter.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirebaseAnalyticsSinkPayloadTest,
    ::testing::Values(
        PayloadCase{"True", true, std::string("True")}, PayloadCase{"False", false, std::string("False")},
        PayloadCase{"Int16", std::int16_t{-7}, std::int64_t{-7}}, PayloadCase{"UInt16", std::uint16_t{65535}, std::int64_t{65535}},
        PayloadCase{"Int32", std::int32_t{-70000}, std::int64_t{-70000}},
        PayloadCase{"UInt32", std::uint32_t{4000000000u}, std::int64_t{4000000000}},
        PayloadCase{"Int64", std::int64_t{-9000000000}, std::int64_t{-9000000000}},
        PayloadCase{"UInt64", std::uint64_t{18000000000000000000u}, 18000000000000000000.0},
        PayloadCase{"Float", 1.5f, 1.5}, PayloadCase{"Double", 0.25, 0.25},
        PayloadCase{"Text", "Hard [x]", std::string("Hard [x]")}, PayloadCase{"Absent", std::nullopt, std::nullopt},
        PayloadCase{"Decimal", *engine::Decimal::Parse("1.25"), std::nullopt},
        PayloadCase{"ContentData", bfn::AnalyticsContentData(bfn::AnalyticsDictionary{{"level", 3}}), std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(FirebaseAnalyticsSinkTest, ParametersKeepThePayloadOrderAndTheirNamesAndTextsAsTheyAre) {
    auto sink = StartedSink();
    // "a" comes last although it sorts first, which tells payload order from alphabetical order.
    // The nested entry in the middle drops out without disturbing its neighbours.
    auto event = Event("Level Complete", {{"Level Name [1]", "Forest - Stage 1"}, {"nested", bfn::AnalyticsContentData()},
                                          {"a", 2}});
    event->Data.Set("screen_name", "menu");  // descriptive entries are not parameters
    sink->SendEvent(event);
    ASSERT_EQ(api->events.size(), 1u);
    ASSERT_TRUE(api->events[0].parameters.has_value());
    // The blanks and brackets stay in the parameter's name and text; the replacement by
    // underscores applies to event names alone.
    EXPECT_EQ(*api->events[0].parameters,
              (Parameters{{"Level Name [1]", std::string("Forest - Stage 1")}, {"a", std::int64_t{2}}}));
}

TEST_F(FirebaseAnalyticsSinkTest, EachEventIsLoggedVerboseUnderItsNameAsItArrived) {
    auto sink = StartedSink();
    sink->SendEvent(Event("Level Complete [Hard]"));
    // The line shows the name before it is adapted, so it can be matched with what the game sent.
    // A Verbose message of the SDK is looked up under the engine's Info level.
    EXPECT_TRUE(log().Contains(LogLevel::Info,
                               "[BFNSDK][Analytics]<FirebaseAnalyticsSink> Logging Firebase event: Level Complete [Hard]"));
}

// --- allow list ---------------------------------------------------------------

TEST_F(FirebaseAnalyticsSinkTest, TheAllowListNamesEventsAsTheyArrived) {
    UseFirebaseConfig(R"({"event_allowlist": ["Level Complete [Hard]", "Shop_Opened"]})");
    auto sink = StartedSink();
    sink->SendEvent(Event("Level Complete [Hard]"));
    sink->SendEvent(Event("Shop Opened"));  // listed only under its adapted name
    sink->SendEvent(Event("Game_End"));
    // The comparison uses the arriving name and the adapting comes afterwards: the first event
    // matches its entry with blanks and brackets, yet is logged with underscores. Game_End is on
    // the list in neither form.
    EXPECT_EQ(api->EventNames(), (std::vector<std::string>{"Level_Complete__Hard_"}));
}

TEST_F(FirebaseAnalyticsSinkTest, WithoutAConfigurationOrAnAllowListEveryEventPasses) {
    auto sink = StartedSink();
    // At this point the proxy holds no configuration at all, the first of the two ways to have no
    // filter.
    sink->SendEvent(Event("Game_End"));
    UseFirebaseConfig("{}");  // no allow list in it
    sink->SendEvent(Event("Game_Start"));
    EXPECT_EQ(api->EventNames(), (std::vector<std::string>{"Game_End", "Game_Start"}));
}

// --- the shared start ------------------------------------------------------------

TEST_F(FirebaseAnalyticsSinkTest, EventsBeforeTheCheckHasAnsweredAreDropped) {
    // Must precede StartedSink, because Initialize starts the check and the recorder's answer is
    // chosen by then.
    api->answer = CheckAnswer::Late;
    auto sink = StartedSink();
    sink->SendEvent(Event("Early"));
    StepFrames(2);
    api->Answer(FirebaseDependencyStatus::Available);
    ASSERT_TRUE(StepUntil([] { return FirebaseAnalyticsSink::IsFirebaseAvailable(); }, 5));
    // Two further frames give a held-back event the chance to come out; the list below then proves
    // that Early was dropped and not queued.
    StepFrames(2);
    sink->SendEvent(Event("Late"));
    // Collection is switched on after the check and before the first event, and the exact list
    // fixes that order.
    EXPECT_EQ(api->calls, (std::vector<std::string>{"CheckAndFixDependenciesAsync", "SetAnalyticsCollectionEnabled(true)",
                                                    "LogEvent(Late)"}));
}

TEST_F(FirebaseAnalyticsSinkTest, AnUnavailableFirebaseHearsNothing) {
    // The check completes here, but with a negative answer, unlike the test above where it is
    // still open.
    api->status = FirebaseDependencyStatus::UnavailableMissing;
    auto sink = StartedSink();
    sink->SendEvent(Event("Game_End", {{"level", 3}}));
    FirebaseAnalyticsSink::SendAdRevenue("max", "admob", "unit", "banner", 0.5);
    FirebaseAnalyticsSink::SendCcrtCumulativeEvent("max", "admob", "unit", "banner", 0.5, 1.0);
    FirebaseAnalyticsSink::SendCctrEvent("max", "admob", "unit", "banner", 0.5, 2.0);
    FirebaseAnalyticsSink::SetUserProperty("tier", "gold");
    // With Firebase available, this authorisation and signal would log user_att_opt_in; here they
    // must stay silent like the static calls above.
    proxy->idfaAuthorized = true;
    proxy->idfaUpdated.Raise();
    EXPECT_EQ(api->calls, (std::vector<std::string>{"CheckAndFixDependenciesAsync"}));
}

TEST_F(FirebaseAnalyticsSinkTest, ASecondSinkStartsNothingAgain) {
    auto first = StartedSink();
    // Both sinks are alive and share one proxy, so a second subscription to idfaUpdated would log
    // the opt-in twice for the single Raise below.
    auto second = StartedSink();
    proxy->idfaAuthorized = true;
    proxy->idfaUpdated.Raise();
    EXPECT_EQ(api->checks, 1);
    EXPECT_EQ(api->calls, (std::vector<std::string>{"CheckAndFixDependenciesAsync", "SetAnalyticsCollectionEnabled(true)",
                                                    "LogEvent(user_att_opt_in)"}));
}

TEST_F(FirebaseAnalyticsSinkTest, AnAuthorisedAdvertisingIdLogsTheOptIn) {
    auto sink = StartedSink();
    // The signal alone is not enough: the authorisation flag is false here, so of the two raises
    // just the second logs.
    proxy->idfaUpdated.Raise();  // not authorised
    proxy->idfaAuthorized = true;
    proxy->idfaUpdated.Raise();
    ASSERT_EQ(api->EventNames(), (std::vector<std::string>{"user_att_opt_in"}));
    // An event without parameters carries no list at all, which differs from an empty list.
    EXPECT_FALSE(api->events[0].parameters.has_value());
}

TEST_F(FirebaseAnalyticsSinkTest, AVendorFailureReachesTheCaller) {
    auto sink = StartedSink();
    // Set after the start, so that logging the event is what fails. The sink lets the exception
    // through; catching it is the pipeline's part, as the next test shows.
    api->throwOnLog = true;
    EXPECT_THROW(sink->SendEvent(Event("Game_End")), std::runtime_error);
}

TEST_F(FirebaseAnalyticsSinkTest, InThePipelineAFailingFirebaseIsLoggedAndTheOtherSinksStillHearTheEvent) {
    bfn::Analytics analytics(proxy, nullptr, nullptr, nullptr, nullptr);
    // The failing sink is listed first, so Adjust hears the event only if the pipeline carries on
    // after the exception.
    analytics.AddSinks({MakeSink(), std::make_shared<bfn::AdjustAnalyticsSink>(proxy)}, {"Global"});
    analytics.Init();
    api->throwOnLog = true;
    analytics.SendEvent(Event("Shop_Opened"));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception, "Firebase refused Shop_Opened"));
    EXPECT_EQ(proxy->calls, (std::vector<std::string>{"InitAdjust", "SendAdjustEvent(Shop_Opened)"}));
}

TEST_F(FirebaseAnalyticsSinkTest, TheDeprecatedConstructorLogsThroughTheDefaultAnalyticsLogger) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    FirebaseAnalyticsSink sink(proxy);
#pragma GCC diagnostic pop
    sink.Initialize();
    sink.SendEvent(Event("Game_End"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Analytics]<FirebaseAnalyticsSink> Logging Firebase event: Game_End"));
    EXPECT_EQ(api->EventNames(), (std::vector<std::string>{"Game_End"}));
}

// --- static operations ------------------------------------------------------------

Parameters RevenueParameters() {
    // Vectors compare by position, so the order here is part of the expectation. The callers pass
    // five values; the currency is added by the sink.
    return {{"ad_platform", std::string("max")}, {"ad_source", std::string("admob")},
            {"ad_unit_name", std::string("unit-7")}, {"ad_format", std::string("rewarded")},
            {"value", 0.75},                         {"currency", std::string("USD")}};
}

TEST_F(FirebaseAnalyticsSinkTest, AdRevenueIsLoggedUnderItsSixNamesWithTheSixParametersInOrder) {
    auto sink = StartedSink();
    // Drops whatever the start may have recorded, so the six names below are the complete result
    // of one call.
    api->events.clear();
    FirebaseAnalyticsSink::SendAdRevenue("max", "admob", "unit-7", "rewarded", 0.75);
    EXPECT_EQ(api->EventNames(), (std::vector<std::string>{"client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3",
                                                           "client_ad_revenue_4", "client_ad_revenue_5", "ad_impression"}));
    // The recorded list is optional and equals a plain list only when present, so a missing list
    // fails too. The name in the message tells which of the six events differed.
    for (const auto& event : api->events) EXPECT_EQ(event.parameters, RevenueParameters()) << event.name;
}

TEST_F(FirebaseAnalyticsSinkTest, RevenueThresholdEventsAddTheirAmountLast) {
    auto sink = StartedSink();
    FirebaseAnalyticsSink::SendCcrtCumulativeEvent("max", "admob", "unit-7", "rewarded", 0.75, 1.5);
    FirebaseAnalyticsSink::SendCctrEvent("max", "admob", "unit-7", "rewarded", 0.75, 3.25);
    // The two calls must come out in the order they were made, since the checks below index by
    // position.
    ASSERT_EQ(api->EventNames(), (std::vector<std::string>{"ccrtcumulative", "CustomClientRevenueThresholdReached"}));
    auto ccrt = RevenueParameters();
    // The extra amount goes under "revenue" for ccrtcumulative but under "cumulative_revenue" for
    // the other event. The ad's own 0.75 stays under "value" in both.
    ccrt.push_back({"revenue", 1.5});
    auto cctr = RevenueParameters();
    cctr.push_back({"cumulative_revenue", 3.25});
    EXPECT_EQ(api->events[0].parameters, ccrt);
    EXPECT_EQ(api->events[1].parameters, cctr);
}

TEST_F(FirebaseAnalyticsSinkTest, AUserPropertyIsSet) {
    auto sink = StartedSink();
    FirebaseAnalyticsSink::SetUserProperty("tier", "gold");
    // Looks at the last call alone, because the start has already recorded the check and the
    // switching on of collection.
    EXPECT_EQ(api->calls.back(), "SetUserProperty(tier, gold)");
}

}  // namespace
