/*
 * Follows one interstitial through a real ad manager into the revenue pipeline and checks the
 * revenue event that comes out. The manager's proxy is pointed at the fixture's analytics, so
 * impressions raised by the show pass through the same trackers and sink as in the other revenue
 * tests. A scripted provider does nothing by itself: the test raises loaded, shown and hidden,
 * then ends the show.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/core/ad_manager.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"
#include "tests/sdk/ads/core/revenue/revenue_test_support.h"

namespace {

// Loads and shows what the test says; a show ends when the test ends it.
class ScriptedShowProvider final : public bfn::AdProvider {
public:
    // Must equal the "mediation" value in Layout, and comes back as the revenue event's
    // "ad_platform".
    std::string Name() const override { return "scripted"; }
    engine::Task<> Init(bfn::AdManager& manager) override {
        auto base = bfn::AdProvider::Init(manager);
        SetInitialized(true);
        return base;
    }
    // Requests are swallowed, so no ad is loaded until the test raises InterstitialAdLoaded
    // itself.
    void RequestInterstitial(const std::string&, float, std::shared_ptr<bfn::IAdUnitSettings>) override {}
    // Keeping the callback instead of calling it holds the show open until the test runs `end`.
    void ShowInterstitial(const std::string&, ShowCallback callback) override { end = std::move(callback); }
    void RequestRewardedVideo(const std::string&, float, std::shared_ptr<bfn::IAdUnitSettings>) override {}
    void ShowRewardedVideo(const std::string&, RewardedShowCallback) override {}

    ShowCallback end;
};

constexpr const char* Layout = R"({"interstitial_prefetch_delay": 100000, "rewarded_video_prefetch_delay": 100000,
    "placements": {"p": {"interstitial_probability": 1}},
    "interstitial_adslots": {"adslots": {
        "a": {"adunits": [{"adunit": {"mediation": "scripted", "android_adunit_id": "u1"}}]}}}})";

class ClientAdRevenueTrackerShowTest : public revenue_test::RevenueTest {};

TEST_F(ClientAdRevenueTrackerShowTest, AShownInterstitialGivesOneRevenueEventRightAfterItsImpression) {
    // Start comes first because `analytics` is null until then and the proxy takes it just below.
    Start();
    auto proxy = std::make_shared<bfn_test::FakeProxy>();
    proxy->pipeline = analytics;
    proxy->remoteConfig->config = bfn_test::AdsConfigFrom(Layout);
    auto provider = std::make_shared<ScriptedShowProvider>();
    auto manager = std::make_unique<bfn::AdManager>(proxy);
    manager->SetAdProviderFactory(std::make_shared<bfn_test::GivenAdProviderFactory>(provider));
    auto init = manager->Init();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));

    bfn::AdInfo ad;
    ad.AdUnitId = "u1";
    ad.NetworkName = "netA";
    ad.CreativeId = "cr";
    ad.Revenue = 0.004;
    // Loaded has to be raised before the show, or the slot has no ad to offer. The unit id matches
    // "u1" in Layout.
    provider->InterstitialAdLoaded.Raise(ad);
    const bfn::AdShowResult shown = manager->ShowInterstitial("p");
    ASSERT_TRUE(shown.WasShown);
    provider->InterstitialAdShown.Raise(ad);
    provider->InterstitialAdHidden.Raise(ad);
    // `end` stays empty if the show never got as far as the provider, and calling an empty
    // callback would throw.
    if (provider->end) provider->end();

    std::vector<std::string> names;
    for (const auto& event : sink->events) names.push_back(event.Name);
    const auto impression = std::find(names.begin(), names.end(), "Ad_Impression_Interstitial");
    ASSERT_NE(impression, names.end());
    // Guards the dereference below: the impression may not be the last event captured.
    ASSERT_NE(impression + 1, names.end());
    // Direct neighbours in the sink mean that the tracker answers the impression itself, not the
    // hiding or the end of the show.
    EXPECT_EQ(*(impression + 1), "client_ad_revenue");
    const auto revenue = Delivered("client_ad_revenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(*revenue[0].Payload.Find("ad_platform"), bfn::AnalyticsValue("scripted"));
    EXPECT_EQ(*revenue[0].Payload.Find("ad_source"), bfn::AnalyticsValue("netA"));
    EXPECT_EQ(*revenue[0].Payload.Find("ad_format"), bfn::AnalyticsValue("interstitial"));
    EXPECT_EQ(*revenue[0].Payload.Find("value"), bfn::AnalyticsValue(0.004));
    // The saved total equals the decimal 0.004 exactly, although the ad carried it as a double.
    EXPECT_EQ(Saved()->CumulativeRevenue, *engine::Decimal::Parse("0.004"));
    manager.reset();
}

}  // namespace
