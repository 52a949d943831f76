/*
 * Tests the desktop implementations of the MAX and Amazon SDKs, alone and, for MAX, beneath a
 * MAXAdProvider run by an AdManager. Neither delivers an ad: loads and bids end in an error.
 * Answers come on a later frame and not inside the call, so the tests first check that nothing has
 * arrived, then step a frame and look again.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/providers/max/desktop_amazon_sdk.h"
#include "sdk/ads/providers/max/desktop_max_sdk.h"
#include "sdk/ads/providers/max/max_ad_provider.h"
#include "tests/sdk/ads/providers/max/max_test_support.h"

namespace {

using engine::LogLevel;
using Lines = std::vector<std::string>;

class MAXDesktopSdkTest : public bfn_test::MaxProviderTest {};

TEST_F(MAXDesktopSdkTest, IsTheDefaultAndAFreshOneAfterReset) {
    const std::shared_ptr<bfn::IMaxSdk> first = bfn::MaxSdk::Instance();
    EXPECT_NE(std::dynamic_pointer_cast<bfn::DesktopMaxSdk>(first), nullptr);
    EXPECT_EQ(bfn::MaxSdk::Instance(), first);
    // The instance set here stays in use until ResetAll brings the desktop one back.
    bfn::MaxSdk::SetInstance(sdk);
    EXPECT_EQ(bfn::MaxSdk::Instance(), sdk);
    engine::ResetRegistry::ResetAll();
    EXPECT_NE(std::dynamic_pointer_cast<bfn::DesktopMaxSdk>(bfn::MaxSdk::Instance()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::DesktopAmazonSdk>(bfn::AmazonSdk::Instance()), nullptr);
}

TEST_F(MAXDesktopSdkTest, InitialisesOnTheNextFrameAndFailsEveryLoadWithNoFill) {
    auto desktop = std::make_shared<bfn::DesktopMaxSdk>();
    Lines heard;
    desktop->Callbacks().OnSdkInitializedEvent.Add([&] { heard.push_back("initialised"); });
    desktop->InitializeSdk(std::nullopt);
    EXPECT_TRUE(heard.empty()) << "not at once";
    StepFrame();
    EXPECT_EQ(heard, Lines{"initialised"});
    EXPECT_FALSE(desktop->IsInterstitialReady("i1"));
    EXPECT_FALSE(desktop->IsRewardedAdReady("r1"));
    EXPECT_FALSE(desktop->IsTablet());

    // Over the provider and a real ad manager.
    bfn::MaxSdk::SetInstance(desktop);
    proxy->remoteConfig->config = bfn_test::MaxConfig(R"("max": {})");
    provider = std::make_shared<bfn::MAXAdProvider>();
    manager = std::make_unique<bfn::AdManager>(proxy);
    // The factory hands over the very object the test holds, so initialising the manager
    // initialises this provider.
    manager->SetAdProviderFactory(std::make_shared<bfn_test::GivenAdProviderFactory>(provider));
    init = manager->Init();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
    EXPECT_TRUE(provider->Initialized());

    Lines errors;
    provider->InterstitialAdFailedToLoad.Add([&](const bfn::ErrorInfo& e) { errors.push_back(e.AdUnit + " " + e.Message); });
    provider->RewardedAdFailedToLoad.Add([&](const bfn::ErrorInfo& e) { errors.push_back(e.AdUnit + " " + e.Message); });
    // Drops what initialisation logged, so the checks for no warnings or errors cover just the
    // requests and shows below.
    lexiburst::test::TestEnvironment::Log().Clear();
    provider->RequestInterstitial("i1", -1.0f, nullptr);
    provider->RequestRewardedVideo("r1", -1.0f, nullptr);
    EXPECT_TRUE(errors.empty());
    StepFrame();
    // Both kinds write to one list, so this also fixes the order. The event gives the error as a
    // number, the log as NoFill.
    EXPECT_EQ(errors, (Lines{"i1 code: 2", "r1 code: 2"}));
    const Lines max = MaxLines();
    EXPECT_NE(std::find(max.begin(), max.end(), "[BFNSDK][Ads][MAX] Failed to load interstitial \"i1\". Error code NoFill"),
              max.end());
    EXPECT_NE(std::find(max.begin(), max.end(),
                        "[BFNSDK][Ads][MAX] Failed to load rewarded video \"r1\". Error code NoFill"),
              max.end());

    // A show of what never loaded still ends.
    bool ended = false;
    // Becomes true just when the callback runs with false; no call, or a reward, leaves it false.
    provider->ShowRewardedVideo("r1", [&](bool rewarded) { ended = !rewarded; });
    StepFrame();
    EXPECT_TRUE(ended);
    provider->ShowBanner(bfn::BannerPosition::Top, -1.0f);
    EXPECT_TRUE(Logged(LogLevel::Warning).empty());
    EXPECT_TRUE(Logged(LogLevel::Exception).empty());
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

TEST_F(MAXDesktopSdkTest, AmazonFailsEveryBidOnTheNextFrame) {
    bfn::DesktopAmazonSdk amazon;
    auto info = std::make_shared<const bfn::ApsAdNetworkInfo>();
    // Empty means not answered yet. A success would write "succeeded" and so fail the comparison
    // at the end.
    std::optional<std::string> error;
    {
        // The inner scope drops the test's own hold on the request before the frame is stepped;
        // the answer must arrive all the same.
        auto request = amazon.CreateInterstitialAdRequest("slot", info);
        request->onFailedWithError = [&](const bfn::ApsAdError& e) { error = std::any_cast<std::string>(e.GetAdError()); };
        request->onSuccess = [&](const bfn::ApsAdResponse&) { error = "succeeded"; };
        request->LoadAd();
    }
    EXPECT_FALSE(error);
    StepFrame();
    EXPECT_EQ(error, std::string(bfn::DesktopAmazonSdk::NoBidError)) << "answered though its maker let it go";
}

}  // namespace
