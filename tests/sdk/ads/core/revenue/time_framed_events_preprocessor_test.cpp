/*
 * Checks that revenue events reach the sink only within a number of hours after installation, and
 * that the rest of the pipeline goes on without them. The frame acts on events in the "TimeFramed"
 * category just before delivery, so trackers, counters and saved data still see every impression.
 * Tests move the manual clock against the install date to choose the app's age.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/sdk/ads/core/revenue/revenue_test_support.h"

namespace {

using engine::LogLevel;
using revenue_test::ThresholdConfig;
using revenue_test::TimeFrame;

class TimeFramedEventsPreprocessorTest : public revenue_test::RevenueTest {
protected:
    // What reached the sink of the revenue events, in order.
    std::vector<std::string> RevenueDelivered() const {
        std::vector<std::string> names;
        for (const auto& event : sink->events)
            if (event.Name == "client_ad_revenue" || event.Name == "ccrtcumulative" ||
                event.Name == "CustomClientRevenueThresholdReached")
                names.push_back(event.Name);
        return names;
    }
};

TEST_F(TimeFramedEventsPreprocessorTest, WithoutAFrameNoRevenueEventReachesTheSinkYetAllElseRuns) {
    struct Case {
        std::string name;
        std::shared_ptr<bfn::TimeFrameConfig> frame;
    };
    for (const auto& c : std::vector<Case>{{"missing", nullptr}, {"zero", TimeFrame(0)}}) {
        timeFrameSource->record = c.frame;
        // Threshold 0 and a first rung at 0.001 make a single impression of 0.0025 trigger all
        // three revenue events.
        thresholdSource->record = ThresholdConfig("0", std::vector<std::string>{"0.001"});
        Start();
        log().Clear();
        // Moves off the install moment, because a frame still includes its very end and one of
        // zero hours ends right there.
        clock.Advance(1);
        // The event counter is the process's: what it gained counts.
        const int counted[] = {Counted("client_ad_revenue"), Counted("CustomClientRevenueThresholdReached"),
                               Counted("ccrtcumulative")};
        Interstitial(0.0025);
        EXPECT_TRUE(RevenueDelivered().empty()) << c.name;
        // The impression itself carries no "TimeFramed" and goes out.
        EXPECT_EQ(Delivered("Ad_Impression_Interstitial").size(), 1u) << c.name;
        EXPECT_EQ(Counted("client_ad_revenue"), counted[0] + 1) << c.name;
        EXPECT_EQ(Counted("CustomClientRevenueThresholdReached"), counted[1] + 1) << c.name;
        EXPECT_EQ(Counted("ccrtcumulative"), counted[2] + 1) << c.name;
        // The event is marked as sent although it was dropped, so it will not be tried again
        // later.
        EXPECT_TRUE(Saved()->IsEventLogged) << c.name;
        EXPECT_TRUE(log().Contains(LogLevel::Info,
                                   "[BFNSDK][Analytics] Time frame ended, not sending event \"client_ad_revenue\""))
            << c.name;
        // Without this the second case would start with the flag already saved, and the threshold
        // event would not be raised again.
        std::filesystem::remove(DataFile());
    }
}

TEST_F(TimeFramedEventsPreprocessorTest, ADayFrameDeliversUntilItsLastSecond) {
    struct Case {
        double secondsAfterInstall;
        bool delivered;
    };
    timeFrameSource->record = TimeFrame(24);
    Start();
    // The end is inclusive: 86,400 seconds after installation still delivers, and 86,401 does not.
    for (const Case c : {Case{0, true}, Case{23 * 3600 + 59 * 60, true}, Case{24 * 3600, true}, Case{24 * 3600 + 1, false}}) {
        sink->events.clear();
        // Set from the install date and not advanced step by step, so each case stands by itself.
        clock.now = appInfo->installDate.AddSeconds(c.secondsAfterInstall);
        Interstitial(0.01);
        EXPECT_EQ(Delivered("client_ad_revenue").size(), c.delivered ? 1u : 0u) << c.secondsAfterInstall;
        EXPECT_EQ(Delivered("Ad_Impression_Interstitial").size(), 1u) << c.secondsAfterInstall;
    }
}

}  // namespace
