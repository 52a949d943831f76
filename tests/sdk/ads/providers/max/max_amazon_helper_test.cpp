/*
 * Runs the Amazon bidding helper by itself, over its own recording Amazon fake and the MAX fake of
 * the fixture. The first test maps configurations to the Amazon calls, warnings and exceptions
 * they cause; the second answers the requests by hand and checks what is handed to MAX. In both,
 * Init comes before the first load or banner, because it decides whether Amazon is used at all.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/providers/max/max_amazon_helper.h"
#include "tests/sdk/ads/providers/max/max_test_support.h"

namespace {

using bfn_test::FakeAmazonSdk;
using engine::LogLevel;
using Lines = std::vector<std::string>;

// Logged once at Init, whereas the three id warnings below are logged by each load or banner that
// lacks its id.
constexpr const char* NoKey =
    "[BFNSDK][Ads] Amazon sdk key is null or empty, please double check that it's properly configured";
constexpr const char* NoInterstitialId = "[BFNSDK][Ads] Amazon interstitial id is null or empty";
constexpr const char* NoBannerId = "[BFNSDK][Ads] Amazon banner id is null or empty";
constexpr const char* NoLeaderboardId = "[BFNSDK][Ads] Amazon leaderboard id is null or empty";

// The helper over the configuration of a real ad manager, brought up with
// the members given; the provider's own helper is not the one under test.
class MAXAmazonHelperTest : public bfn_test::MaxProviderTest {
protected:
    // Loads two interstitials and creates a phone and a tablet banner.
    static void Use(bfn::MAXAmazonHelper& helper) {
        // Loading twice shows that a bid is made for the first interstitial only. The two banner
        // calls share a unit and differ in size, which selects the banner or the leaderboard id.
        helper.LoadInterstitial("i1");
        helper.LoadInterstitial("i2");
        helper.CreateBanner("b1", bfn::BannerType::Banner);
        helper.CreateBanner("b1", bfn::BannerType::BigBanner);
    }
};

TEST_F(MAXAmazonHelperTest, KeysSlotsAndSwitches) {
    struct Case {
        const char* name;
        std::string amazon;
        bool enableLogs;
        bool throwOnInitialize;
        Lines calls;
        Lines warnings;
        std::size_t exceptions;
        bool initialized;
    };
    // The iOS key has a different value, so the expected "Amazon.Initialize key" also proves that
    // the Android key is the one read.
    const std::string all = R"("amazon": {"android_sdk_key": "key", "android_interstitial_id": "amz-i",
        "android_banner_id": "amz-b", "android_leaderboard_id": "amz-l", "ios_sdk_key": "other"})";
    // With a key but no slots, two loads and two banners give four warnings. Without a key, or
    // after a failed start, the same four calls add nothing, so just the one warning or exception
    // from Init remains.
    const std::vector<Case> cases = {
        {"no amazon block: the key warning, and Amazon is never asked", "", true, false, {}, {NoKey}, 0, false},
        {"an empty key counts as none", R"("amazon": {"android_sdk_key": "", "android_interstitial_id": "amz-i"})", false,
         false, {}, {NoKey}, 0, false},
        {"a key without slots warns at every load and every banner",
         R"("amazon": {"android_sdk_key": "key"})",
         false,
         false,
         {"Amazon.Initialize key"},
         {NoInterstitialId, NoInterstitialId, NoBannerId, NoLeaderboardId},
         0,
         true},
        {"debug logs on: logging and testing both on, one interstitial bid, both banner sizes",
         all,
         true,
         false,
         {"Amazon.Initialize key", "Amazon.EnableLogging True", "Amazon.EnableTesting True",
          "Amazon.Create interstitial amz-i", "Amazon.LoadAd interstitial amz-i", "Amazon.Create banner 320x50 amz-b",
          "Amazon.LoadAd banner 320x50 amz-b", "Amazon.Create banner 728x90 amz-l", "Amazon.LoadAd banner 728x90 amz-l"},
         {},
         0,
         true},
        {"debug logs off: neither switch",
         all,
         false,
         false,
         {"Amazon.Initialize key", "Amazon.Create interstitial amz-i", "Amazon.LoadAd interstitial amz-i",
          "Amazon.Create banner 320x50 amz-b", "Amazon.LoadAd banner 320x50 amz-b", "Amazon.Create banner 728x90 amz-l",
          "Amazon.LoadAd banner 728x90 amz-l"},
         {},
         0,
         true},
        {"Amazon refusing to start: one exception, and it is never asked again",
         all, true, true, {"Amazon.Initialize key"}, {}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The separating comma is added only when a block follows, which keeps the JSON valid.
        Up(R"("max": {})" + (c.amazon.empty() ? std::string() : ", " + c.amazon));
        auto fake = std::make_shared<FakeAmazonSdk>();
        fake->throwOnInitialize = c.throwOnInitialize;
        // Cleared after Up, because the provider's own helper can log the same warnings during the
        // bring-up.
        lexiburst::test::TestEnvironment::Log().Clear();
        bfn::MAXAmazonHelper helper(*manager, sdk, fake);
        helper.Init(c.enableLogs);
        Use(helper);
        EXPECT_EQ(*fake->calls, c.calls);
        EXPECT_EQ(Logged(LogLevel::Warning), c.warnings);
        EXPECT_EQ(Logged(LogLevel::Exception).size(), c.exceptions);
        EXPECT_EQ(helper.AmazonSdkInitialized(), c.initialized);
        manager.reset();
        provider.reset();
    }
}

// Each request remembers its MAX unit and ad kind, so an answer that arrives later is set on the
// right unit with the matching setter.
TEST_F(MAXAmazonHelperTest, AnswersBecomeLocalExtraParametersOfTheUnitAskedFor) {
    Up(R"("max": {}, "amazon": {"android_sdk_key": "key", "android_interstitial_id": "amz-i", "android_banner_id": "amz-b"})");
    auto fake = std::make_shared<FakeAmazonSdk>();
    bfn::MAXAmazonHelper helper(*manager, sdk, fake);
    helper.Init(false);
    EXPECT_TRUE(helper.IsFirstInterstitialLoad());
    helper.LoadInterstitial("i1");
    EXPECT_FALSE(helper.IsFirstInterstitialLoad());
    helper.CreateBanner("b1", bfn::BannerType::Banner);
    // Requests are recorded in the order made: index 0 is the interstitial, index 1 the banner.
    ASSERT_EQ(fake->requests.size(), 2u);
    EXPECT_EQ(fake->requests[0]->adNetworkInfo, fake->requests[1]->adNetworkInfo) << "one descriptor for every request";
    EXPECT_EQ(helper.BannerAdRequest(), fake->requests[1]);

    // Drops the start-up calls, so the exact comparison below sees just those caused by the
    // answers.
    sdk->calls->clear();
    // One failure and one success cover both keys: "no bid" goes to i1 as amazon_ad_error, "bid"
    // to b1 as amazon_ad_response.
    fake->requests[0]->onFailedWithError(FakeAmazonSdk::Error("no bid"));
    fake->requests[1]->onSuccess(FakeAmazonSdk::Response("bid"));
    EXPECT_EQ(*sdk->calls, (Lines{"SetInterstitialLocalExtraParameter i1 amazon_ad_error",
                                  "SetBannerLocalExtraParameter b1 amazon_ad_response"}));
    ASSERT_EQ(sdk->localExtras.size(), 2u);
    EXPECT_EQ(std::any_cast<FakeAmazonSdk::Answer>(sdk->localExtras[0].value).text, "no bid");
    EXPECT_EQ(std::any_cast<FakeAmazonSdk::Answer>(sdk->localExtras[1].value).text, "bid");
}

}  // namespace
