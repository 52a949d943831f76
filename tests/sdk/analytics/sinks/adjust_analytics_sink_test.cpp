/*
 * Checks how the Adjust sink reduces an event to the text payload it hands to the proxy, and how
 * often it starts Adjust. Events are built by one fixture helper, and a recording proxy keeps both
 * the payloads and a log of its calls, against which the expectations are made.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/sinks/adjust_analytics_sink.h"
#include "tests/sdk/analytics/sinks/vendor_fakes.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::AdjustAnalyticsSink;
using Names = std::vector<std::string>;
using TextPayload = bfn::OrderedDictionary<std::string, std::string>;

class AdjustAnalyticsSinkTest : public lexiburst::test::EngineTest {
protected:
    // Builds an event that also carries a "level" parameter in its Payload. Since no expected
    // payload holds "level", a sink that read Payload as well as Data would fail these tests.
    static std::shared_ptr<bfn::AnalyticsEvent> Event(std::string name, bfn::AnalyticsDictionary data) {
        auto event = std::make_shared<bfn::AnalyticsEvent>();
        event->Name = std::move(name);
        event->Data = std::move(data);
        event->Payload.Set("level", 4);  // parameters are not Adjust's
        return event;
    }

    std::shared_ptr<vendor_test::RecordingProxy> proxy = std::make_shared<vendor_test::RecordingProxy>();
};

// Data lists subgame before screen_name, yet screen_name is expected first: the sink's own field
// order decides. session_number is not one of its fields and is dropped.
TEST_F(AdjustAnalyticsSinkTest, OnlyTheDataFieldsArePassedInFieldOrder) {
    AdjustAnalyticsSink sink(proxy);
    sink.SendEvent(Event("Screen_Shown", {{"subgame", "classic"}, {"session_number", 3}, {"screen_name", "menu"}}));
    ASSERT_EQ(proxy->adjustPayloads.size(), 1u);
    EXPECT_EQ(proxy->adjustPayloads[0], (TextPayload{{"screen_name", "menu"}, {"subgame", "classic"}}));
    EXPECT_EQ(proxy->calls, (Names{"SendAdjustEvent(Screen_Shown)"}));
}

// Numbers and booleans become text, 12 as "12" and true as "True" with a capital. game_type is
// present but holds no value, so its key is left out rather than sent empty.
TEST_F(AdjustAnalyticsSinkTest, ValuesAreSentAsTextAndAbsentOnesAreLeftOut) {
    AdjustAnalyticsSink sink(proxy);
    sink.SendEvent(Event("Level_Start", {{"game_type", std::nullopt},
                                         {"argument_value", 12},
                                         {"argument_type", true},
                                         {"screen_name", 0.5},
                                         {"subgame", "daily"}}));
    ASSERT_EQ(proxy->adjustPayloads.size(), 1u);
    EXPECT_EQ(proxy->adjustPayloads[0], (TextPayload{{"screen_name", "0.5"},
                                                     {"argument_type", "True"},
                                                     {"argument_value", "12"},
                                                     {"subgame", "daily"}}));
}

// With no Data at all the proxy still gets one call, with an empty payload; the event is not
// swallowed.
TEST_F(AdjustAnalyticsSinkTest, AnEventWithoutTheFieldsIsStillPassed) {
    AdjustAnalyticsSink sink(proxy);
    sink.SendEvent(Event("Game_End", {}));
    ASSERT_EQ(proxy->adjustPayloads.size(), 1u);
    EXPECT_TRUE(proxy->adjustPayloads[0].empty());
}

// The once-only guard belongs to the sink, not to the proxy: three Initialize calls on two sinks
// make two InitAdjust calls.
TEST_F(AdjustAnalyticsSinkTest, AdjustStartsOncePerInstance) {
    AdjustAnalyticsSink first(proxy);
    AdjustAnalyticsSink second(proxy);
    first.Initialize();
    first.Initialize();
    second.Initialize();
    EXPECT_EQ(proxy->calls, (Names{"InitAdjust", "InitAdjust"}));
}

}  // namespace
