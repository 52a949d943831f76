/*
 * Checks how the ad manager's slot loaders start, resume and restart their loads, with a provider
 * whose load results the test announces itself. Most tests bring the manager up from a JSON
 * fragment of slot layouts and then compare the ids the provider recorded. The last one builds the
 * manager by hand, so that the initial request is what starts the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sdk/ads/core/slots/slot_test_support.h"

namespace {

using engine::LogLevel;

class AdManagerLoadersTest : public bfn_test::AdSlotsTest {};

TEST_F(AdManagerLoadersTest, WithoutSlotLayoutsNothingLoads) {
    Up("");
    EXPECT_TRUE(Logged("[BFNSDK][Ads] No adslot layout for interstitials"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] No adslot layout for rewarded videos"));
    EXPECT_TRUE(manager->InterstitialAdSlotLoaders().empty()) << "no own video provider on this platform";
    manager->RequestRewardedVideo();
    manager->RequestInterstitial();
    EXPECT_TRUE(provider->requests.empty());
    EXPECT_TRUE(proxy->analytics->Named("Ad_Request_Rewarded").empty());
    EXPECT_TRUE(AdsLines(LogLevel::Warning).empty());
}

TEST_F(AdManagerLoadersTest, ResumingChecksTheUnitsOfRootSlotsOnly) {
    Up(R"("interstitial_adslots": {"adslots": {
        "p": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "u1"}}]},
        "c": {"parent": "p", "adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "c1"}}]}}},
      "rewarded_video_adslots": {"adslots": {
        "r": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "r1"}}]}}})");
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Using server controlled interstitial adslot layout"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Using server controlled rewarded video adslot layout"));
    proxy->applicationPaused.Raise(true, 0.0f);
    EXPECT_TRUE(provider->expiryChecks.empty()) << "pausing checks nothing";
    proxy->applicationPaused.Raise(false, 3.0f);
    // Slot c names p as its parent, so it is not a root and c1 is missing here. The interstitial
    // roots come before the rewarded ones.
    EXPECT_EQ(provider->expiryChecks, (std::vector<std::string>{"u1", "r1"}));
}

TEST_F(AdManagerLoadersTest, AnExpiredAdIsReplacedByANewPass) {
    Up(R"("rewarded_video_adslots": {"adslots": {
        "r": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "r1"}},
                          {"adunit": {"mediation": "cue", "android_adunit_id": "r2"}}]}}})");
    manager->RequestRewardedVideo();
    provider->LoadRewarded("r1");
    EXPECT_TRUE(manager->HasCachedRewardedVideo());
    const auto& unit = Slot("r")->AdSlotLayout()->AdUnits().at(0);
    // The loaded flag is cleared by hand before the expiry is raised, so the unit no longer counts
    // as cached when the new pass begins. That pass asks for r1 again and not for r2, the next
    // unit in the list.
    unit->SetIsLoaded(false);
    provider->RewardedAdExpired.Raise("r1");
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Expired rewarded video (cue,\"r1\",rv)"));
    EXPECT_EQ(provider->requests, (std::vector<std::string>{"r1", "r1"})) << "the pass starts again from the top";
    EXPECT_FALSE(manager->HasCachedRewardedVideo());
}

TEST_F(AdManagerLoadersTest, TheInitialRequestLoadsTheRootSlots) {
    proxy->remoteConfig->config = bfn_test::AdsConfigFrom(R"({"interstitial_adslots": {"adslots": {
        "p": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "u1"}}]}}}})");
    manager = std::make_unique<bfn::AdManager>(proxy);
    manager->SetAdProviderFactory(std::make_shared<bfn_test::GivenAdProviderFactory>(provider));
    auto init = manager->Init();
    // The wait covers both conditions, so the test does not depend on whether the first request
    // comes before or after Init completes.
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted() && !provider->requests.empty(); }, 10));
    EXPECT_EQ(provider->requests, (std::vector<std::string>{"u1"}));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Request interstitial (cue,\"u1\",int)"));
}

}  // namespace
