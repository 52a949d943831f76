/*
 * Checks the bid request that the Meta provider sends and the settings and device values that feed
 * it. The shared fixture starts the provider, runs an auction for a unit and floor, and hands back
 * the request as parsed JSON or as the raw body.
 */
#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/storage/stored_settings.h"
#include "sdk/ads/providers/meta/meta_ad_provider.h"
#include "sdk/core/device/operating_system_provider.h"
#include "tests/sdk/ads/providers/qmv/qmv_test_fixture.h"

namespace {

using engine::LogLevel;
using lexiburst::test::ScriptedResponse;

class MetaAdProviderTest : public qmv_test::QmvProviderTest<bfn::MetaAdProvider> {
protected:
    // Auctions are answered with an empty bid list, since these tests look at the request and need
    // no winner.
    MetaAdProviderTest() { RouteAuction(ScriptedResponse{200, R"({"bids":[]})", "application/json"}); }
};

TEST_F(MetaAdProviderTest, TheBidRequestIsTheFixtureByteForByte) {
    engine::StoredSettings::SetInt(bfn::MetaAdProvider::TestModeKey, 1);
    Start();
    Auction("u_1", 2.5f);
    const std::string body = LastBody();
    EXPECT_EQ(body, ExpectedBody("meta/meta_bid_request.json", body));
    std::string osv = bfn::OperatingSystemDescription();
    // The request carries the version without the platform name, so "iOS 17.4" is expected as
    // "17.4".
    for (auto at = osv.find("iOS "); at != std::string::npos; at = osv.find("iOS ")) osv.erase(at, 4);
    EXPECT_EQ(BidderRequest(server, "u_1")->at("device").at("osv"), osv);
}

TEST_F(MetaAdProviderTest, TheUnitIdsFirstPartNamesThePlatformAndThePublisher) {
    struct Case {
        std::string unit;
        std::string platform;
    };
    // The platform is the text before the first underscore: "ab_cd_ef" gives "ab", "u" is taken
    // whole, and "_x" gives an empty string.
    const Case cases[] = {{"u_1", "u"}, {"u", "u"}, {"ab_cd_ef", "ab"}, {"_x", ""}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const engine::Json request = Auction(c.unit, 1.0f);
        EXPECT_EQ(request.at("ext").at("platformid"), c.platform);
        EXPECT_EQ(request.at("app").at("publisher").at("id"), c.platform);
        EXPECT_EQ(request.at("imp").at(0).at("tagid"), c.unit);
    }
}

TEST_F(MetaAdProviderTest, TestModeIsOnOnlyForAStoredOne) {
    struct Case {
        std::optional<int> stored;
        int test;
    };
    // Test mode compares with one, not with non-zero, so 2 and -1 count as off, like a missing
    // key.
    const Case cases[] = {{std::nullopt, 0}, {0, 0}, {1, 1}, {2, 0}, {-1, 0}};
    Start();
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
        if (c.stored)
            engine::StoredSettings::SetInt(bfn::MetaAdProvider::TestModeKey, *c.stored);
        else
            engine::StoredSettings::DeleteKey(bfn::MetaAdProvider::TestModeKey);
        EXPECT_EQ(provider->TestMode(), c.test == 1);
        EXPECT_EQ(Auction("u_" + std::to_string(++round), 1.0f).at("test"), c.test);
    }
    provider->SetTestMode(true);
    // The fallback of -5 tells a stored value from a missing key, so the 0 expected below proves
    // that switching off writes the setting and does not delete it.
    EXPECT_EQ(engine::StoredSettings::GetInt(bfn::MetaAdProvider::TestModeKey, -5), 1);
    provider->SetTestMode(false);
    EXPECT_EQ(engine::StoredSettings::GetInt(bfn::MetaAdProvider::TestModeKey, -5), 0);
}

TEST_F(MetaAdProviderTest, TheFloorIsWrittenInItsShortestForm) {
    Start();
    Auction("u_1", 2.49f);
    // 2.49f widened to double is about 2.4900000095, so the comma in the searched text matters: it
    // proves that no further digits follow.
    EXPECT_NE(LastBody().find(R"("bidfloor":2.49,)"), std::string::npos) << LastBody();
}

TEST_F(MetaAdProviderTest, AZeroAdvertisingIdOnlyWarns) {
    proxy->idfa->advertisingId = bfn::MetaAdProvider::ZeroAdvertisingId;
    Start();
    const engine::Json request = Auction("u_1", 1.0f);
    EXPECT_EQ(request.at("device").at("ifa"), bfn::MetaAdProvider::ZeroAdvertisingId);
    const auto warnings = log().Messages(LogLevel::Warning);
    // The zero id is still sent in the request; the count pins one warning, not one or more.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "[BFNSDK][Ads][Meta] IDFA is zero. Bidder may not bid"), 1);
}

}  // namespace
