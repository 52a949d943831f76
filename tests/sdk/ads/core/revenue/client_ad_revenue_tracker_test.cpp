/*
 * Checks how ad impressions turn into "client_ad_revenue" events: which names count, which payload
 * fields are carried over, and what happens when a field is missing. Impressions go through the
 * full pipeline of the shared fixture. The saved cumulative revenue is checked as well, since it
 * is built from the same impressions and must ignore the ones that do not count.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/sdk/ads/core/revenue/revenue_test_support.h"

namespace {

using engine::LogLevel;

class ClientAdRevenueTrackerTest : public revenue_test::RevenueTest {};

TEST_F(ClientAdRevenueTrackerTest, EachImpressionKindGivesOneRevenueEventWithItsFormat) {
    struct Case {
        std::string impression;
        std::string format;
    };
    // The format is not simply the end of the event name: "Rewarded" becomes "rewardedVideo".
    const std::vector<Case> cases = {{"Ad_Impression_Banner", "banner"},
                                     {"Ad_Impression_Interstitial", "interstitial"},
                                     {"Ad_Impression_Rewarded", "rewardedVideo"}};
    Start();
    for (const auto& c : cases) {
        // The sink keeps collecting across passes, so it is emptied to make the count below cover
        // this impression alone.
        sink->events.clear();
        Impression(c.impression, 0.0025, "net-" + c.format);
        const auto sent = Delivered("client_ad_revenue");
        ASSERT_EQ(sent.size(), 1u) << c.impression;
        // "TimeFramed" puts the event under the time frame check, and "Global" is the category the
        // sink listens to.
        EXPECT_EQ(sent[0].Categories, (std::vector<std::string>{"client_ad_revenue", "TimeFramed", "Global"}));
        const auto& payload = sent[0].Payload;
        EXPECT_EQ(*payload.Find("ad_platform"), bfn::AnalyticsValue("Dummy"));
        EXPECT_EQ(*payload.Find("ad_source"), bfn::AnalyticsValue("net-" + c.format));
        EXPECT_EQ(*payload.Find("ad_unit_name"), bfn::AnalyticsValue("unit-1"));
        EXPECT_EQ(*payload.Find("ad_format"), bfn::AnalyticsValue(c.format));
        EXPECT_EQ(*payload.Find("value"), bfn::AnalyticsValue(0.0025));
        EXPECT_EQ(*payload.Find("currency"), bfn::AnalyticsValue("USD"));
        // The exact size keeps other impression data, such as the creative id, out of the event.
        EXPECT_EQ(payload.size(), 6u);
    }
}

TEST_F(ClientAdRevenueTrackerTest, OtherAdsEventsSendNothing) {
    Start();
    // Names are matched whole and by case: one lacks the format, one is a click and one is in
    // lower case.
    for (const std::string name : {"Ad_Impression", "Ad_Click_Interstitial", "ad_impression_banner"}) Impression(name, 1.0);
    EXPECT_TRUE(Delivered("client_ad_revenue").empty());
    EXPECT_EQ(Saved()->CumulativeRevenue, engine::Decimal(0));
}

TEST_F(ClientAdRevenueTrackerTest, AnImpressionMissingAKeyIsSkippedWithOneWarning) {
    Start();
    // One good impression sets a baseline of 0.5, so the final checks show that the five bad ones
    // below added nothing.
    Interstitial(0.5);
    for (const std::string missing : {"mediation", "network", "adunit", "revenue"}) {
        log().Clear();
        auto payload = std::make_shared<bfn::AnalyticsDictionary>();
        payload->Set("mediation", std::string("Dummy"));
        payload->Set("network", std::string("n"));
        payload->Set("adunit", std::string("u"));
        payload->Set("revenue", engine::Decimal(1));
        payload->Remove(missing);
        bfn::AnalyticsExtensions::SendAdEvent(*analytics, "Ad_Impression_Rewarded", payload);
        // Comparing the whole list demands exactly one warning, although two postprocessors listen
        // to ads events.
        EXPECT_EQ(log().Messages(LogLevel::Warning),
                  std::vector<std::string>{"[BFNSDK][Ads] Impression event \"Ad_Impression_Rewarded\" lacks mediation, "
                                           "network, adunit or a numeric revenue; its revenue is not counted"})
            << missing;
        EXPECT_EQ(log().Count(LogLevel::Exception), 0u) << missing;
    }
    // A revenue that is text is no number either.
    auto payload = std::make_shared<bfn::AnalyticsDictionary>();
    // The text "1" would parse as a number, yet it is refused because of its type.
    for (const char* key : {"mediation", "network", "adunit", "revenue"}) payload->Set(key, std::string("1"));
    bfn::AnalyticsExtensions::SendAdEvent(*analytics, "Ad_Impression_Banner", payload);

    EXPECT_EQ(Delivered("client_ad_revenue").size(), 1u);
    EXPECT_EQ(Saved()->CumulativeRevenue, *engine::Decimal::Parse("0.5"));
}

}  // namespace
