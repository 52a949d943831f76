/*
 * Checks how ad events get their payload and how ad ids are numbered. AdManager::LogEvent fills in
 * a mediation value when the caller gave none, while a direct SendAdEvent leaves the payload
 * alone. The fake proxy's analytics keeps events in the order sent, so the tests send first and
 * then read by index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/stored_settings.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ad_stats.h"
#include "sdk/ads/core/analytics_helper.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/support/engine_test.h"

namespace {

class AnalyticsHelperTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    bfn::AdManager manager{proxy};
};

TEST_F(AnalyticsHelperTest, MediationIsAddedOnlyWhenMissing) {
    auto payload = std::make_shared<bfn::AnalyticsDictionary>();
    payload->Set("mediation", "given");
    manager.LogEvent("Ad_Click_Banner", payload);
    // With no payload passed, LogEvent must still produce one, since the check below dereferences
    // the mediation entry it finds there.
    manager.LogEvent("Ad_Impression_Banner");
    ASSERT_EQ(proxy->analytics->events.size(), 2u);
    EXPECT_EQ(*proxy->analytics->events[0]->Payload.Find("mediation"), bfn::AnalyticsValue("given"));
    EXPECT_EQ(*proxy->analytics->events[1]->Payload.Find("mediation"), bfn::AnalyticsValue(""))
        << "no provider yet";
    EXPECT_EQ(proxy->analytics->events[1]->Categories, bfn::AnalyticsExtensions::AdEventCategories());

    bfn::AnalyticsExtensions::SendAdEvent(*proxy->analytics, "Ad_Impression", nullptr);
    EXPECT_TRUE(proxy->analytics->events.back()->Payload.empty()) << "direct sends add nothing";
}

TEST_F(AnalyticsHelperTest, AdInfoKeysWithTheAuctionIdOnlyWhenThere) {
    const auto withAuction = bfn::AnalyticsHelper::SetAdInfoAnalyticsPayload(
        nullptr, bfn::AdInfo{"unit", "auction", "network", "creative", 0.0025});
    EXPECT_EQ(*withAuction->Find("revenue"), bfn::AnalyticsValue(engine::Decimal::FromDouble(0.0025)));
    // Equal values are not enough here: the revenue must be held as a Decimal and not as a double.
    EXPECT_TRUE(withAuction->Find("revenue")->Is<engine::Decimal>());
    EXPECT_EQ(*withAuction->Find("auction_id"), bfn::AnalyticsValue("auction"));
    // A missing auction id and an empty one are treated alike: the key is left out, so four keys
    // remain instead of five.
    for (const std::optional<std::string>& auction : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const auto without = bfn::AnalyticsHelper::SetAdInfoAnalyticsPayload(
            nullptr, bfn::AdInfo{"unit", auction, "network", "creative", 0.0});
        EXPECT_EQ(without->Find("auction_id"), nullptr);
        EXPECT_EQ(without->size(), 4u);
    }
}

TEST_F(AnalyticsHelperTest, FunnelIdsStartAtOneAndPersist) {
    bfn::AdStats stats;
    EXPECT_EQ(stats.NextFunnelId(), 1);
    EXPECT_EQ(engine::StoredSettings::GetInt(bfn::AdStats::FunnelIdCounterKey), 1);
    // A new AdStats goes on with 2 because the count lives in stored settings and not in the
    // object.
    EXPECT_EQ(bfn::AdStats().NextFunnelId(), 2);
    bfn::AdStats::RequestSlotId slot;
    slot.Generate();
    // Copied into its own string, so the second Generate cannot change the value it is compared
    // with.
    const std::string first = slot.Get();
    EXPECT_EQ(first.size(), 36u);
    slot.Generate();
    EXPECT_NE(slot.Get(), first);
}

}  // namespace
