/*
 * Runs the fake ad provider inside a real ad manager and checks its loaded units, stored switches,
 * panel, display failures and expiry. Each test calls Up from the shared fixture first, since
 * manager and fake are null before it. A show mostly starts at the manager, which picks the fake
 * unit; the test then steps a frame, finds the panel and presses a button, and the result arrives
 * through the show's task. The close, failure and expiry tests are parameterised, so one body
 * covers both interstitial and rewarded ads.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "sdk/ads/core/analytic_events.h"
#include "tests/sdk/ads/providers/fake/fake_ad_test_support.h"

namespace {

using bfn::BrightfenAdsFakeScreen;
using bfn::FakeAdProvider;

class FakeAdProviderTest : public bfn_test::FakeAdTest {};

TEST_F(FakeAdProviderTest, InitMakesOneLoadedUnitOfEachKindWithTheFakeAd) {
    // The default options have auto load on, which is why both units are already loaded when Up
    // returns.
    Up({});
    EXPECT_EQ(fake->Name(), "fake");
    EXPECT_TRUE(fake->Initialized());
    ASSERT_EQ(fake->Interstitials().size(), 1u);
    ASSERT_EQ(fake->RewardedVideos().size(), 1u);
    const auto interstitial = fake->InterstitialUnit();
    const auto rewarded = fake->RewardedVideoUnit();
    EXPECT_TRUE(interstitial->IsLoaded());
    EXPECT_TRUE(rewarded->IsLoaded());
    EXPECT_EQ(interstitial->Tag(), "default");
    EXPECT_EQ(interstitial->AdInfo(), FakeAdProvider::CreateAdInfo("fake_interstitial_adunit", "fake_interstitial_creative"));
    EXPECT_EQ(rewarded->AdInfo(), FakeAdProvider::CreateAdInfo("fake_rewarded_adunit", "fake_rewarded_creative"));
    EXPECT_EQ(rewarded->AdInfo().NetworkName, "fake");
    EXPECT_EQ(rewarded->AdInfo().Revenue, 0.0);
    EXPECT_FALSE(rewarded->AdInfo().AuctionId.has_value());
    // ASSERT instead of EXPECT, because the next line dereferences the id.
    ASSERT_TRUE(interstitial->RequestSlotId());
    EXPECT_EQ(interstitial->RequestSlotId()->Get().size(), 36u);
    EXPECT_EQ(fake->InterstitialAdSlotLayout()->AdUnits().front(), interstitial);
    EXPECT_EQ(fake->RewardedVideoAdSlotLayout()->AdUnits().front(), rewarded);
    // The placements keep this text until a show through the manager announces one.
    EXPECT_EQ(fake->currentInterstitialPlacement, "No Data");
    EXPECT_EQ(fake->currentRewardedPlacement, "No Data");
}

TEST_F(FakeAdProviderTest, TheSwitchesAreStoredSettingsAndAllowingFollowsDebugMode) {
    Options options;
    options.enabled = false;
    options.debugMode = false;
    Up(options);
    // Two separate answers: IsAllowed follows the host's debug mode, IsEnabled follows the stored
    // setting.
    EXPECT_FALSE(fake->IsAllowed());
    EXPECT_FALSE(FakeAdProvider::IsEnabled());
    FakeAdProvider::SetIsEnabled(true);
    EXPECT_EQ(engine::StoredSettings::GetInt("BFN_AdManager_FakeAds_Enabled"), 1);
    EXPECT_TRUE(FakeAdProvider::IsEnabled());
    // The mode is changed after Init and the answer follows, so it is read on each call and not
    // kept from start-up.
    proxy->debugMode = true;
    EXPECT_TRUE(fake->IsAllowed());
    // Only the value 1 counts as on; 2 reads as off.
    engine::StoredSettings::SetInt("BFN_AdManager_FakeAds_Enabled", 2);
    EXPECT_FALSE(FakeAdProvider::IsEnabled());
    // A missing auto-load key reads as on. Up has stored a value, so the key must be deleted to
    // reach that default.
    engine::StoredSettings::DeleteKey("BFN_AdManager_FakeAds_AutoLoad");
    EXPECT_TRUE(FakeAdProvider::AutoLoad());
}

TEST_F(FakeAdProviderTest, SwitchingAutoLoadOnLoadsBothAndLoadingAgainIsOnlyLogged) {
    Options options;
    options.autoLoad = false;
    Up(options);
    // The units exist without auto load too; they are just empty.
    EXPECT_FALSE(fake->InterstitialUnit()->IsLoaded());
    EXPECT_FALSE(fake->RewardedVideoUnit()->IsLoaded());
    // Stores the switch and loads both units within the call, with no frame stepped.
    fake->SetAutoLoad(true);
    EXPECT_EQ(engine::StoredSettings::GetInt("BFN_AdManager_FakeAds_AutoLoad"), 1);
    EXPECT_TRUE(fake->InterstitialUnit()->IsLoaded());
    EXPECT_TRUE(fake->RewardedVideoUnit()->IsLoaded());
    EXPECT_EQ(Sent(bfn::AnalyticEvents::AdRequestSuccessInterstitial), 1u);
    // A load on a loaded unit writes a log line and stops there: the success count below stays at
    // 1 instead of going to 2.
    fake->LoadInterstitial();
    fake->LoadRewardedVideo();
    EXPECT_TRUE(Logged("[BFNSDK][Ads][Fake] Interstitial adunit is already loaded"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads][Fake] Rewarded video adunit is already loaded"));
    EXPECT_EQ(Sent(bfn::AnalyticEvents::AdRequestSuccessInterstitial), 1u);
    fake->SetAutoLoad(false);
    EXPECT_EQ(engine::StoredSettings::GetInt("BFN_AdManager_FakeAds_AutoLoad"), 0);
}

// One way of closing one kind of ad. The button is the name of a scene object on the panel, and
// expectedResult is what the show's task must return.
struct CloseCase {
    const char* name;
    bool rewardedAd;
    const char* button;
    bool expectedResult;
};

// GoogleTest prints a parameter through this operator; without it a failing case would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const CloseCase& c) { return out << c.name; }

class FakeAdShowTest : public bfn_test::FakeAdTest, public ::testing::WithParamInterface<CloseCase> {};

// Opens the panel through the manager, ends it twice in the same frame, and checks that the hidden
// event, the task and the reload all follow from the first close alone.
TEST_P(FakeAdShowTest, AButtonEndsTheShowOnceAndTheAdLoadsAgain) {
    const CloseCase& c = GetParam();
    Up({});
    int hidden = 0;
    // Must be a reference: both events have the same type, so the conditional yields the
    // provider's own event and the handler is added there, not to a copy.
    auto& hiddenEvent = c.rewardedAd ? fake->RewardedAdHidden : fake->InterstitialAdHidden;
    hiddenEvent.Add([&](const bfn::AdInfo&) { ++hidden; });
    bfn::AdShowResult shown = c.rewardedAd ? manager->ShowRewardedVideo("revive") : manager->ShowInterstitial("level_end");
    ASSERT_TRUE(shown.WasShown);
    // The manager also has the cue provider's slots, so the network name shows that the fake unit
    // was the one picked.
    EXPECT_EQ(shown.AdInfo->NetworkName, "fake");
    EXPECT_TRUE(manager->IsShowingAd());
    // The impression is counted at the start of the show, before a frame has passed or a button
    // was pressed.
    EXPECT_EQ(Sent(c.rewardedAd ? bfn::AnalyticEvents::AdImpressionRewarded : bfn::AnalyticEvents::AdImpressionInterstitial),
              1u);
    StepFrame();
    bfn::FakeAdScreen* screen = OnlyScreen();
    ASSERT_NE(screen, nullptr);
    // An interstitial has no reward to turn down.
    EXPECT_EQ(Part(*screen, BrightfenAdsFakeScreen::CloseWithNoRewardButtonName) != nullptr, c.rewardedAd);
    EXPECT_NE(Part(*screen, BrightfenAdsFakeScreen::CloseButtonName), nullptr);
    EXPECT_NE(Part(*screen, BrightfenAdsFakeScreen::ClickButtonName), nullptr);

    // The interstitial's no-reward close is reached directly: its button is hidden.
    if (!c.rewardedAd && std::string(c.button) == BrightfenAdsFakeScreen::CloseWithNoRewardButtonName) {
        // Called twice for the same reason as the two presses below: the second close must not
        // raise hidden again or change the result.
        screen->CloseWithNoReward();
        screen->CloseWithNoReward();
    } else {
        // Two presses in one frame: the second finds the panel already going.
        ASSERT_TRUE(Press(*screen, c.button));
        // The return value is left unchecked, so it does not matter whether the button is still
        // found; hidden staying at 1 is what counts.
        Press(*screen, c.button);
    }
    // No frame is stepped after the close, so the result, the end of the show and the removal of
    // the panel must all come within the press.
    ASSERT_TRUE(shown.Task.IsCompleted());
    EXPECT_EQ(shown.Task.GetResult(), c.expectedResult);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(manager->IsShowingAd());
    EXPECT_TRUE(Screens().empty());
    const auto unit = c.rewardedAd ? fake->RewardedVideoUnit() : fake->InterstitialUnit();
    // Auto load is on, so the unit is filled again by the time the close returns.
    EXPECT_TRUE(unit->IsLoaded());
    EXPECT_EQ(unit->AdInfo().NetworkName, "fake");
    // One more frame gives a late second hidden event the chance to show itself.
    StepFrame();
    EXPECT_EQ(hidden, 1);
}

// Only the rewarded close without reward gives false; an interstitial ends with true either way.
// The names become parts of the test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FakeAdShowTest,
    ::testing::Values(CloseCase{"RewardedClosed", true, BrightfenAdsFakeScreen::CloseButtonName, true},
                      CloseCase{"RewardedClosedWithNoReward", true, BrightfenAdsFakeScreen::CloseWithNoRewardButtonName,
                                false},
                      CloseCase{"InterstitialClosed", false, BrightfenAdsFakeScreen::CloseButtonName, true},
                      CloseCase{"InterstitialClosedWithNoReward", false,
                                BrightfenAdsFakeScreen::CloseWithNoRewardButtonName, true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(FakeAdProviderTest, AClickIsReportedAndThePanelStays) {
    Up({});
    int clicks = 0;
    fake->RewardedAdClicked.Add([&](const bfn::AdInfo& info) {
        EXPECT_EQ(info.AdUnitId, "fake_rewarded_adunit");
        ++clicks;
    });
    bfn::AdShowResult shown = manager->ShowRewardedVideo("revive");
    StepFrame();
    bfn::FakeAdScreen* screen = OnlyScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Press(*screen, BrightfenAdsFakeScreen::ClickButtonName));
    // A panel that closed on the click would be gone after this frame. Comparing the pointer below
    // also rules out a new panel in its place.
    StepFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Sent(bfn::AnalyticEvents::AdClickRewarded), 1u);
    EXPECT_EQ(OnlyScreen(), screen);
    EXPECT_FALSE(shown.Task.IsCompleted());
    // The click has not used up the show: the close button still completes the task.
    ASSERT_TRUE(Press(*screen, BrightfenAdsFakeScreen::CloseButtonName));
    EXPECT_TRUE(shown.Task.IsCompleted());
}

TEST_F(FakeAdProviderTest, WithAutoLoadOffAShownAdStaysUnloadedUntilLoaded) {
    Options options;
    options.autoLoad = false;
    Up(options);
    // With auto load off nothing is loaded after Up, so the ad must be loaded by hand before it
    // can be shown.
    fake->LoadRewardedVideo();
    bfn::AdShowResult shown = manager->ShowRewardedVideo("revive");
    ASSERT_TRUE(shown.WasShown);
    StepFrame();
    ASSERT_NE(OnlyScreen(), nullptr);
    ASSERT_TRUE(Press(*OnlyScreen(), BrightfenAdsFakeScreen::CloseButtonName));
    // Gives a delayed reload plenty of frames to happen before the unit is checked.
    StepFrames(120);
    EXPECT_FALSE(fake->RewardedVideoUnit()->IsLoaded());
    // The real rewarded unit was not loaded by this test either, so the manager has nothing to
    // offer until the next manual load.
    EXPECT_FALSE(manager->HasCachedRewardedVideo());
    fake->LoadRewardedVideo();
    EXPECT_TRUE(fake->RewardedVideoUnit()->IsLoaded());
    EXPECT_TRUE(manager->HasCachedRewardedVideo());
}

TEST_F(FakeAdProviderTest, ThePanelNamesTheKindAndTheAnnouncedPlacement) {
    Up({});
    // Shown straight through the provider: no show was announced yet.
    bool ended = false;
    // This path reports its end through a plain callback instead of a task, and the placement text
    // stays at its starting value.
    fake->ShowInterstitial(FakeAdProvider::FakeInterstitialAdUnit, [&] { ended = true; });
    StepFrame();
    bfn::FakeAdScreen* first = OnlyScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(*first, BrightfenAdsFakeScreen::AdTypeTextName), "Fake Interstitial");
    EXPECT_EQ(TextOf(*first, BrightfenAdsFakeScreen::PlacementTextName), "Placement: No Data");
    ASSERT_TRUE(Press(*first, BrightfenAdsFakeScreen::CloseButtonName));
    EXPECT_TRUE(ended);
    StepFrame();

    bfn::AdShowResult shown = manager->ShowRewardedVideo("revive_level_failed");
    ASSERT_TRUE(shown.WasShown);
    StepFrame();
    bfn::FakeAdScreen* second = OnlyScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TextOf(*second, BrightfenAdsFakeScreen::AdTypeTextName), "Fake RewardedVideo");
    EXPECT_EQ(TextOf(*second, BrightfenAdsFakeScreen::PlacementTextName), "Placement: revive_level_failed");
    // Each kind keeps its own placement, so a rewarded show leaves the interstitial's untouched.
    EXPECT_EQ(fake->currentRewardedPlacement, "revive_level_failed");
    EXPECT_EQ(fake->currentInterstitialPlacement, "No Data");
}

// Picks the kind for the failure and expiry tests. expiredLine is compared with whole log
// messages, so it must match the provider's text exactly.
struct KindCase {
    const char* name;
    bool rewarded;
    const char* expiredLine;
};

std::ostream& operator<<(std::ostream& out, const KindCase& c) { return out << c.name; }

class FakeAdFailureTest : public bfn_test::FakeAdTest, public ::testing::WithParamInterface<KindCase> {};

// With no panel to open, the show must still finish: one failure event, no shown event, no
// impression, and a task completed without stepping a frame.
TEST_P(FakeAdFailureTest, WithoutThePanelTemplateTheShowFailsToDisplayAndEnds) {
    const KindCase& c = GetParam();
    Options options;
    // Up then skips registering the panel, so the provider finds no template for it.
    options.registerScreen = false;
    Up(options);
    int shownEvents = 0;
    (c.rewarded ? fake->RewardedAdShown : fake->InterstitialAdShown).Add([&](const bfn::AdInfo&) { ++shownEvents; });
    bfn::AdShowResult shown = c.rewarded ? manager->ShowRewardedVideo("revive") : manager->ShowInterstitial("level_end");
    EXPECT_TRUE(Logged("[BFNSDK][Ads][Fake] Failed to show fake ad screen. Failed to load prefab", engine::LogLevel::Error));
    EXPECT_EQ(shownEvents, 0);
    EXPECT_EQ(Sent(c.rewarded ? bfn::AnalyticEvents::AdImpressionRewarded : bfn::AnalyticEvents::AdImpressionInterstitial),
              0u);
    const auto failures =
        proxy->analytics->Named(c.rewarded ? bfn::AnalyticEvents::AdFailedToDisplayRewarded
                                           : bfn::AnalyticEvents::AdFailedToDisplayInterstitial);
    ASSERT_EQ(failures.size(), 1u);
    ASSERT_TRUE(shown.Task.IsCompleted());
    // A rewarded show that never opened earns nothing; an interstitial's
    // show always ends as shown.
    EXPECT_EQ(shown.Task.GetResult(), !c.rewarded);
    EXPECT_FALSE(manager->IsShowingAd());
    EXPECT_TRUE(Screens().empty());
}

class FakeAdExpiryTest : public bfn_test::FakeAdTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Returns a reference into the provider, so the test can raise the flag and later see whether
    // the check cleared it.
    bool& Flag(const KindCase& c) { return c.rewarded ? fake->IsRewardedVideoExpired : fake->IsInterstitialExpired; }
    std::shared_ptr<bfn::IAdUnit> Unit(const KindCase& c) {
        return c.rewarded ? fake->RewardedVideoUnit() : fake->InterstitialUnit();
    }
    // Counts the matches instead of stopping at the first, so that an expiry logged twice fails
    // the test.
    std::size_t ExpiredLines(const KindCase& c) const {
        std::size_t count = 0;
        for (const auto& entry : lexiburst::test::TestEnvironment::Log().Entries())
            if (entry.message == c.expiredLine) ++count;
        return count;
    }
    // The ad manager checks for expired ads when the app comes back.
    void Resume() { proxy->applicationPaused.Raise(false, 0.0f); }
};

TEST_P(FakeAdExpiryTest, ALoadedAdExpiresAtTheNextCheckAndLoadsASecondLater) {
    const KindCase& c = GetParam();
    Up({});
    int expired = 0;
    (c.rewarded ? fake->RewardedAdExpired : fake->InterstitialAdExpired).Add([&](const std::string& id) {
        EXPECT_EQ(id, Unit(c)->AdUnitId());
        ++expired;
    });
    // The flag alone changes nothing; the expiry happens in the check that Resume sets off.
    Flag(c) = true;
    Resume();
    EXPECT_FALSE(Unit(c)->IsLoaded());
    // The check clears the flag as it expires the ad, so one raised flag gives one expiry.
    EXPECT_FALSE(Flag(c));
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(ExpiredLines(c), 1u);
    // A second check has nothing left to expire.
    Resume();
    EXPECT_EQ(expired, 1);
    // Eight steps make 0.8 s, short of the one second wait; four more make 1.2 s, by which time
    // the ad is back.
    StepFrames(8, 0.1);
    EXPECT_FALSE(Unit(c)->IsLoaded());
    StepFrames(4, 0.1);
    EXPECT_TRUE(Unit(c)->IsLoaded());
    EXPECT_EQ(Unit(c)->AdInfo().NetworkName, "fake");
    EXPECT_EQ(expired, 1);
}

TEST_P(FakeAdExpiryTest, AFlagSetWhileNotLoadedWaitsUntilTheAdIsLoadedAndChecked) {
    const KindCase& c = GetParam();
    Options options;
    options.autoLoad = false;
    Up(options);
    int expired = 0;
    (c.rewarded ? fake->RewardedAdExpired : fake->InterstitialAdExpired).Add([&](const std::string&) { ++expired; });
    Flag(c) = true;
    Resume();
    EXPECT_EQ(expired, 0);
    // The check passes over an empty unit and leaves the flag raised, so the expiry is postponed
    // and not lost.
    EXPECT_TRUE(Flag(c));
    // Loading does not look at the flag: the unit counts as loaded until the next check expires
    // it.
    c.rewarded ? fake->LoadRewardedVideo() : fake->LoadInterstitial();
    EXPECT_TRUE(Unit(c)->IsLoaded());
    Resume();
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(Flag(c));
    EXPECT_EQ(ExpiredLines(c), 1u);
    // AutoLoad is off: the reload a second later asks for nothing.
    StepFrames(20, 0.1);
    // Two seconds have passed, twice the wait that brings the ad back when auto load is on.
    EXPECT_FALSE(Unit(c)->IsLoaded());
}

// Shared by both suites below, so an entry added here runs through the failure test and both
// expiry tests.
const KindCase kKinds[] = {
    {"Interstitial", false, "[BFNSDK][Ads][Fake] Interstitial adunit \"fake_interstitial_adunit\" has expired"},
    {"Rewarded", true, "[BFNSDK][Ads][Fake] Rewarded Video adunit \"fake_rewarded_adunit\" has expired"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FakeAdFailureTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Kinds, FakeAdExpiryTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
