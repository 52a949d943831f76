/*
 * Checks the bid request LiftoffAdProvider sends and its warning about a missing app id, with an
 * auction server scripted to answer with no bids, since just the request and the log matter here.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/ads/providers/liftoff/liftoff_ad_provider.h"
#include "tests/sdk/ads/providers/qmv/qmv_test_fixture.h"

namespace {

using engine::LogLevel;
using lexiburst::test::ScriptedResponse;

constexpr const char* MissingAppIdWarning =
    "[BFNSDK][Ads][Liftoff] Liftoff App Id was not set. Bidder will not receive any bids.";

class LiftoffAdProviderTest : public qmv_test::QmvProviderTest<bfn::LiftoffAdProvider> {
protected:
    LiftoffAdProviderTest() { RouteAuction(ScriptedResponse{200, R"({"bids":[]})", "application/json"}); }

    // Counts entries equal to the whole line. Warnings add up during a test, so compare with an
    // earlier count.
    long Warnings(const char* line) {
        const auto warnings = log().Messages(LogLevel::Warning);
        return std::count(warnings.begin(), warnings.end(), line);
    }
};

TEST_F(LiftoffAdProviderTest, TheBidRequestIsTheFixtureByteForByte) {
    // Ids for both platforms are configured, so taking the wrong one would change the body.
    Start(R"({"mediation_settings":{"liftoff":{"android_app_id":"L-app","ios_app_id":"not-this-one"}}})");
    // Liftoff's requests never ask for test ads.
    provider->SetTestMode(true);
    Auction("u_1", 2.5f);
    const std::string body = LastBody();
    EXPECT_EQ(body, ExpectedBody("liftoff/liftoff_bid_request.json", body));
    EXPECT_EQ(Warnings(MissingAppIdWarning), 0);
}

TEST_F(LiftoffAdProviderTest, AMissingAppIdOnlyWarns) {
    struct Case {
        const char* config;
        engine::Json appId;
    };
    // An absent id is sent as JSON null and an empty one as "". Both still send the request and
    // warn once for each auction.
    const Case cases[] = {
        {"{}", nullptr},
        {R"({"mediation_settings":{"liftoff":{"android_app_id":""}}})", ""},
        {R"({"mediation_settings":{"liftoff":null}})", nullptr},
    };
    Start();
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        proxy->remoteConfig->config = bfn_test::AdsConfigFrom(c.config);
        manager->ConfigManager().UpdateConfig();
        const long before = Warnings(MissingAppIdWarning);
        // Each round uses its own ad unit: u_1, u_2, u_3.
        const engine::Json request = Auction("u_" + std::to_string(++round), 1.0f);
        EXPECT_EQ(request.at("app").at("id"), c.appId);
        EXPECT_EQ(Warnings(MissingAppIdWarning), before + 1);
    }
}

}  // namespace
