/*
 * Checks that ad requests are held back when used system memory, fed in through a fake counter
 * source, exceeds a configured limit. The first test drives a throttler directly. The other two
 * send requests through an ad manager and watch what the provider receives, what analytics records
 * and how a configuration update changes the limit. Each test sets its memory figure before it
 * asks for anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/profiler_counters.h"
#include "sdk/ads/core/request_throttler.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"

namespace {

// The shift turns megabytes into bytes, so 701 becomes 735,051,776. The lambda holds its own copy
// because the counter calls it after this function has returned.
void UseMegabytes(std::int64_t megabytes) {
    engine::ProfilerCounters::SetSource(engine::ProfilerCounters::SystemUsedMemory,
                                        [megabytes] { return std::optional<std::int64_t>(megabytes << 20); });
}

class RequestThrottlerTest : public bfn_test::AdSlotsTest {};

TEST_F(RequestThrottlerTest, ThrottlesOnlyAboveAPositiveThreshold) {
    struct Case {
        float threshold;
        std::int64_t megabytes;
        bool throttle;
    };
    // The limit itself is still allowed: 700 used against 700 passes and 701 does not. A limit of
    // 0 or -1 turns throttling off, even at 100000 MB.
    const std::vector<Case> cases = {
        {700, 700, false}, {700, 701, true}, {-1, 100000, false}, {0, 100000, false}, {700, 0, false},
    };
    for (const Case& c : cases) {
        UseMegabytes(c.megabytes);
        bfn::RequestThrottler throttler;
        throttler.Threshold = c.threshold;
        EXPECT_EQ(throttler.ShouldThrottle(), c.throttle) << c.threshold << " MB limit, " << c.megabytes << " MB used";
    }
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Throttling request due to current memory 701 exceeding limit 700"));
}

TEST_F(RequestThrottlerTest, AThrottledSlotReportsEachLoadAndRequestsNothing) {
    UseMegabytes(701);
    Up(R"("interstitial_request_throttling": 700, "interstitial_adslots": {"adslots": {"p": {"adunits": [
        {"adunit": {"mediation": "cue", "android_adunit_id": "u1"}}]}}})");
    manager->RequestInterstitial();
    manager->RequestInterstitial();
    EXPECT_TRUE(provider->requests.empty());
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Ad slot \"p\" skipped due to memory pressure", engine::LogLevel::Warning));
    // Two requests must leave two events, so a throttled load is reported each time and not just
    // once.
    const auto throttled = proxy->analytics->Named("Ad_Request_Throttled");
    ASSERT_EQ(throttled.size(), 2u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : throttled[0]->Payload) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_slot_id", "request_slot_id"})) << "no mediation";
    EXPECT_EQ(*throttled[0]->Payload.Find("ad_slot_id"), bfn::AnalyticsValue("p"));
    const auto slot = std::dynamic_pointer_cast<bfn::AdSlotLoader>(Slot("p"));
    EXPECT_EQ(*throttled[0]->Payload.Find("request_slot_id"), bfn::AnalyticsValue(slot->RequestSlotIdText()));
    EXPECT_FALSE(slot->RetryPending()) << "a throttled slot schedules no retry";

    // Exactly at the limit, the same slot requests again, so throttling leaves no lasting block
    // behind.
    UseMegabytes(700);
    manager->RequestInterstitial();
    EXPECT_EQ(provider->requests, (std::vector<std::string>{"u1"}));
}

TEST_F(RequestThrottlerTest, ThresholdsFollowConfigurationUpdates) {
    UseMegabytes(900);
    Up(R"("rewarded_video_adslots": {"adslots": {"r": {"adunits": [
        {"adunit": {"mediation": "cue", "android_adunit_id": "r1"}}]}}})");
    manager->RequestRewardedVideo();
    EXPECT_EQ(provider->requests.size(), 1u) << "-1 never throttles";
    proxy->remoteConfig->Apply(bfn_test::AdsConfigFrom(R"({"rewarded_video_request_throttling": 800})"));
    const auto* throttler = dynamic_cast<bfn::RequestThrottler*>(manager->RewardedVideoRequestThrottler().get());
    ASSERT_NE(throttler, nullptr);
    EXPECT_FLOAT_EQ(throttler->Threshold, 800.0f);
    // Slot and manager share one throttler, which is how a new limit reaches a slot that already
    // exists.
    EXPECT_EQ(Slot("r")->RequestThrottler(), manager->RewardedVideoRequestThrottler());
}

}  // namespace
