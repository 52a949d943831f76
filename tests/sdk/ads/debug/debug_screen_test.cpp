/*
 * Drives the ads debug screen the way a tester would, by raising button clicks and switching
 * toggles, and checks the texts, stored settings, provider calls and log lines that result. A test
 * prepares the proxy or stored settings, Up() then builds and initialises the manager, and Open()
 * creates the screen and runs its first frame. Test body and manager share the fixture's proxy and
 * provider, so a test can change either one and watch the screen react. Several checks count
 * frames, because the screen refreshes its texts and buttons as frames pass; thirty frames make
 * half a second.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/clipboard.h"
#include "engine/scene/prefab_registry.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "sdk/ads/core/ads_config_manager.h"
#include "sdk/ads/debug/debug_screen_ad_placements_dropdown.h"
#include "sdk/ads/debug/debug_screen_ad_unit_button.h"
#include "sdk/ads/debug/debug_screen_load_ad_button.h"
#include "sdk/ads/providers/fake/fake_ad_provider.h"
#include "sdk/ads/providers/meta/meta_ad_provider.h"
#include "tests/sdk/ads/debug/debug_screen_test_support.h"
#include "tests/sdk/ads/providers/qmv/qmv_test_fixture.h"

namespace {

using engine::LogLevel;

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }

// The object of that name below the screen's root.
engine::SceneObject* Named(bfn::DebugScreen& screen, const std::string& name) {
    return screen.sceneObject()->Find("Panel/" + name);
}

// Raises the click event directly, so the button's interactable flag is not consulted here. The
// object must carry a Button. A null object fails the test, but the assertion returns only from
// this helper and the test body runs on.
void Click(engine::SceneObject* object) {
    ASSERT_NE(object, nullptr);
    object->GetComponent<engine::Button>()->onClick.Raise();
}

class DebugScreenShowTest : public bfn_test::DebugScreenFixture {};

TEST_F(DebugScreenShowTest, OutsideDebugModeItLogsTheErrorAndMakesNothing) {
    // Undoes the fixture's SetUp(), which turned debug mode on.
    proxy->debugMode = false;
    Up();
    // Counted after Up(), so that root objects made while the manager starts belong to the
    // baseline.
    const int roots = engine::SceneManager::GetActiveScene().rootCount();
    EXPECT_EQ(bfn::DebugScreen::Show(manager.get()), nullptr);
    manager->ShowDebugScreen();
    StepFrame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), roots);
    // One message comes from the direct Show() and one from the manager's ShowDebugScreen(). The
    // whole list is compared, so a further error would fail the test as well.
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>(2, "[BFNSDK][Ads] Failed to show debug screen. Not an internal test user.")));
}

TEST_F(DebugScreenShowTest, WithoutItsTemplateItLogsTheOtherError) {
    // Passing false skips the template's registration, so debug mode is on but there is no prefab
    // to load.
    Up(false);
    EXPECT_EQ(bfn::DebugScreen::Show(manager.get()), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNSDK][Ads] Failed to show debug screen. Failed to load prefab"));
    EXPECT_EQ(ScreensOpen(), 0);
}

TEST_F(DebugScreenShowTest, ATemplateWithoutTheScreenOrNoAdManagerIsRefusedAndLeavesNothing) {
    // A prefab without the screen takes over the template's name. Up(false) must follow, because
    // Up() would register the real template under that same name.
    engine::PrefabRegistry::Register(bfn::BrightfenAdsDebugScreen::TemplateName, engine::Prefab{"Empty", nullptr});
    Up(false);
    EXPECT_EQ(bfn::DebugScreen::Show(manager.get()), nullptr);
    // The same unusable prefab is still registered, yet the second message is about the manager,
    // so a null manager is refused before the prefab is examined.
    EXPECT_EQ(bfn::DebugScreen::Show(nullptr), nullptr);
    StepFrame();
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"[BFNSDK][Ads] Failed to show debug screen. The prefab has no DebugScreen",
                                        "[BFNSDK][Ads] Failed to show debug screen. No ad manager"}));
    // Searched after a frame has passed, so that a rejected instance whose removal is deferred to
    // the end of the frame is gone by now.
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
        EXPECT_NE(root->name(), "Empty");
}

TEST_F(DebugScreenShowTest, EachCallOpensOneMoreScreenAndCloseTakesOnlyItsOwn) {
    Up();
    manager->ShowDebugScreen();
    bfn::DebugScreen* second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ScreensOpen(), 2);
    EXPECT_EQ(second->adManager, manager.get());
    // The button is looked up below the second screen, so the first one must survive the click.
    // The close is counted after one more frame.
    Click(Named(*second, bfn::BrightfenAdsDebugScreen::CloseButtonName));
    StepFrame();
    EXPECT_EQ(ScreensOpen(), 1);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

// Brings the manager up before the body runs, for tests whose preparation can wait until the
// screen opens. Tests that must act before the manager exists derive from DebugScreenFixture and
// call Up() themselves.
class DebugScreenTest : public bfn_test::DebugScreenFixture {
protected:
    void SetUp() override {
        DebugScreenFixture::SetUp();
        Up();
    }
};

TEST_F(DebugScreenTest, ItsFirstFrameWritesWhatTheStackRunsAndTheClocks) {
    // The zone is one hour ahead of UTC, so the fixed clock of 08:05:03 must appear as 09:05:03; a
    // screen that printed UTC would fail.
    engine::DateTime::SetLocalZone(std::chrono::hours(1));
    engine::DateTime::SetUtcClock([] { return engine::DateTime(2027, 1, 1, 8, 5, 3, 0, engine::DateTimeKind::Utc); });
    proxy->idfa->advertisingId = "abcd-1234";
    proxy->idfa->status = "Authorized";
    bfn::DebugScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->packageVersionText), "Version: 5.6.0 AdStack 20.0.0");
    EXPECT_EQ(TextOf(screen->currentPlatformText), "Platform: LinuxPlayer");
    EXPECT_EQ(TextOf(screen->primaryMediationText), "Primary mediation: max");
    EXPECT_EQ(TextOf(screen->idfa), "IDFA: abcd-1234");
    EXPECT_EQ(TextOf(screen->idfaStatus), "IDFA Status: Authorized");
    EXPECT_EQ(TextOf(screen->toggleBannerAdsText), "Show Banner");
    EXPECT_EQ(TextOf(screen->timeNowText), "09:05:03");
    EXPECT_EQ(TextOf(screen->timeCounterText), "0.0");
    StepFrames(30);  // half a second more
    // Whether or not the opening frame counts, 30 or 31 sixtieths of a second print as 0.5 with
    // one decimal.
    EXPECT_EQ(TextOf(screen->timeCounterText), "0.5");
    EXPECT_FALSE(screen->infoText->sceneObject()->activeSelf());
}

TEST_F(DebugScreenTest, RestoringTheStoredStatesFiresNoHandler) {
    engine::StoredSettings::SetInt(bfn::AdsConfigManager::RulesBypassEnabledKey, 1);
    manager->SetDebugLogsEnabled(true);
    engine::StoredSettings::SetString(bfn::DebugScreenAdPlacementsDropdown::InterstitialPrefsKey, "debug_always_show");
    // Show() is used instead of Open(), which would already run the first frame. The counting
    // handlers have to be attached before that frame, or an event fired in it would go unnoticed.
    bfn::DebugScreen* screen = bfn::DebugScreen::Show(manager.get());
    ASSERT_NE(screen, nullptr);
    int fired = 0;
    for (engine::Toggle* toggle : {screen->freqRulesToggle.Get(), screen->mediationLogsToggle.Get()})
        toggle->onValueChanged.Add([&](bool) { ++fired; });
    screen->interstitialAdPlacements->dropdown->onValueChanged.Add([&](int) { ++fired; });
    StepFrame();
    EXPECT_TRUE(screen->freqRulesToggle->isOn());
    EXPECT_TRUE(screen->mediationLogsToggle->isOn());
    EXPECT_EQ(screen->interstitialAdPlacements->SelectedPlacement(), "debug_always_show");
    // A handler fired by the restore would write back a setting that had just been read, so the
    // toggles and the dropdown must take their stored values silently.
    EXPECT_EQ(fired, 0);
}

TEST_F(DebugScreenTest, TheBannerButtonTwiceAndTheRulesToggleOnAndOff) {
    bfn::DebugScreen* screen = Open();
    engine::SceneObject* banner = Named(*screen, bfn::BrightfenAdsDebugScreen::BannerButtonName);
    Click(banner);
    // The caption names what the next press will do, so it reads "Hide Banner" while the banner is
    // wanted.
    EXPECT_EQ(TextOf(screen->toggleBannerAdsText), "Hide Banner");
    EXPECT_TRUE(manager->BannerShouldBeShown());
    Click(banner);
    EXPECT_EQ(TextOf(screen->toggleBannerAdsText), "Show Banner");
    EXPECT_FALSE(manager->BannerShouldBeShown());

    // The default of -1 tells a key that was never written from a stored 0.
    const auto bypass = [] { return engine::StoredSettings::GetInt(bfn::AdsConfigManager::RulesBypassEnabledKey, -1); };
    screen->freqRulesToggle->SetIsOn(true);
    EXPECT_EQ(bypass(), 1);
    screen->freqRulesToggle->SetIsOn(false);
    EXPECT_EQ(bypass(), 0);

    screen->mediationLogsToggle->SetIsOn(true);
    EXPECT_TRUE(manager->DebugLogsEnabled());
}

TEST_F(DebugScreenTest, TheUnitButtonsFollowTheManagersSelection) {
    manager->RequestInterstitial();
    provider->Load("u1", 0.002, "netA");
    provider->Load("u2", 0.001, "netB");
    bfn::DebugScreen* screen = Open();
    // Two cached units fill two of the three buttons and the spare one is hidden.
    ASSERT_EQ(screen->interstitialAdButtons.size(), 3u);
    EXPECT_EQ(TextOf(screen->interstitialAdButtons[0]->title), "Mediation: max\nAdUnit: u1\nNetwork: netA");
    EXPECT_EQ(TextOf(screen->interstitialAdButtons[1]->title), "Mediation: max\nAdUnit: u2\nNetwork: netB");
    EXPECT_FALSE(screen->interstitialAdButtons[2]->sceneObject()->activeSelf());
    // With nothing cached, the first button stays visible to carry the "No cached ad" text, while
    // the second is hidden.
    EXPECT_TRUE(screen->rewardedAdUnitButtons[0]->sceneObject()->activeSelf());
    EXPECT_EQ(TextOf(screen->rewardedAdUnitButtons[0]->title), "No cached ad");
    EXPECT_FALSE(screen->rewardedAdUnitButtons[1]->sceneObject()->activeSelf());
}

TEST_F(DebugScreenTest, PressingAUnitButtonShowsExactlyThatUnitAndBracketsTheShowWithTheCounter) {
    manager->RequestInterstitial();
    provider->Load("u1", 0.002);
    provider->Load("u2", 0.001);
    std::vector<std::string> placements;
    // Records the placement each show is announced with. The test picks none in the dropdown, yet
    // the show must carry "debug_always_show".
    manager->AdWillBeShown.Add([&](const bfn::AdWillBeShownEventArgs& args) { placements.push_back(args.Placement); });
    bfn::DebugScreen* screen = Open();
    // Open() has already run one frame, so 29 more make 30 sixtieths of a second.
    StepFrames(29);  // the counter at half a second
    // The second button is pressed on purpose: a show that ignored the button and took the first
    // unit would record "u1" instead of "u2".
    Click(screen->interstitialAdButtons[1]->sceneObject());
    EXPECT_EQ(provider->shows, (std::vector<std::string>{"u2"}));
    EXPECT_EQ(placements, (std::vector<std::string>{"debug_always_show"}));
    EXPECT_EQ(TextOf(screen->timeCounterBeforeShowText), "0.5");
    EXPECT_EQ(TextOf(screen->timeCounterAfterShowText), "");

    StepFrames(60);
    EXPECT_EQ(TextOf(screen->timeCounterAfterShowText), "") << "the show is still up";
    // Runs the callback the provider has held since the click. By then 90 frames have passed, and
    // the two that follow bring the time to about 1.53 seconds, printed as 1.5.
    provider->End();
    StepFrames(2);
    EXPECT_EQ(TextOf(screen->timeCounterAfterShowText), "1.5");
}

TEST_F(DebugScreenTest, AShowThatEndsAfterTheScreenClosedWritesNothingAndNothingFails) {
    manager->RequestInterstitial();
    provider->Load("u1");
    bfn::DebugScreen* screen = Open();
    Click(screen->interstitialAdButtons[0]->sceneObject());
    // Needed because End() does nothing when no show is up; without this check the test could pass
    // without a callback ever reaching the closed screen.
    ASSERT_EQ(provider->shows.size(), 1u);
    screen->Close();
    StepFrames(2);
    EXPECT_EQ(ScreensOpen(), 0);
    provider->End();
    // Two seconds of frames give work left over from the show a chance to run and log a failure.
    StepFrames(120);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

TEST_F(DebugScreenTest, TheAdvertisingIdButtonAsksForTheZeroIdAndCopiesARealOne) {
    // The zero id stands for no usable advertising id, so the button requests authorization
    // instead of copying.
    proxy->idfa->advertisingId = bfn::DebugScreen::ZeroAdvertisingId;
    bfn::DebugScreen* screen = Open();
    engine::SceneObject* button = Named(*screen, bfn::BrightfenAdsDebugScreen::IdfaButtonName);
    Click(button);
    StepFrames(2);
    EXPECT_EQ(proxy->idfa->authorizationRequests, 1);
    EXPECT_EQ(TextOf(screen->infoText), "IDFA status updated");
    EXPECT_TRUE(screen->infoText->sceneObject()->activeSelf());
    // A second is sixty frames; one more puts the check past the moment of hiding.
    StepFrames(61);
    EXPECT_FALSE(screen->infoText->sceneObject()->activeSelf()) << "hidden a second later";

    proxy->idfa->advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    Click(button);
    StepFrames(2);
    EXPECT_EQ(engine::Clipboard::GetText(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(TextOf(screen->infoText), "Copied to clipboard");
    // Still one request in total, the one from the first press: with a real id the button copies
    // and asks for nothing.
    EXPECT_EQ(proxy->idfa->authorizationRequests, 1);
}

// Leaves Up() to the test bodies, since two of the three tests set the fake provider's static
// switches before the manager is created.
class DebugScreenFakeAdsTest : public bfn_test::DebugScreenFixture {
protected:
    // Whether each fake button may be pressed, and its caption.
    static std::string State(const engine::Ref<bfn::DebugScreenLoadAdButton>& button) {
        // Joins both properties in one string, such as "on Load Fake Ad Rewarded Video", so a
        // single comparison covers them.
        return std::string(button->button->interactable ? "on " : "off ") + button->text->text;
    }
};

TEST_F(DebugScreenFakeAdsTest, WithFakeAdsAllowedEnabledAndLoadedTheFirstInterstitialButtonShowsTheFakeUnit) {
    bfn::FakeAdProvider::SetIsEnabled(true);
    Up();
    manager->RequestInterstitial();
    provider->Load("u1");
    bfn::DebugScreen* screen = Open();
    EXPECT_TRUE(screen->fakeAdsEnabledToggle->isOn());
    // The test never sets auto-load, so it is on by default. That is also why the rewarded fake
    // unit below is loaded without a request.
    EXPECT_TRUE(screen->fakeAdsAutoLoadToggle->isOn());
    EXPECT_EQ(TextOf(screen->interstitialAdButtons[0]->title),
              "Mediation: fake\nAdUnit: fake_interstitial_adunit\nNetwork: fake");
    // The real unit is cached as well but moves to the second button, because the fake unit takes
    // the first.
    EXPECT_EQ(TextOf(screen->interstitialAdButtons[1]->title), "Mediation: max\nAdUnit: u1\nNetwork: net");
    EXPECT_EQ(TextOf(screen->rewardedAdUnitButtons[0]->title),
              "Mediation: fake\nAdUnit: fake_rewarded_adunit\nNetwork: fake");
}

TEST_F(DebugScreenFakeAdsTest, TheFakeButtonsArePressableOnlyWithFakeAdsOnAndNoExpiryPending) {
    Up();
    bfn::DebugScreen* screen = Open();
    EXPECT_FALSE(screen->fakeAdsEnabledToggle->isOn());
    EXPECT_EQ(State(screen->loadFakeAdInterstitialButton), "off Expire Fake Ad Interstitial");
    EXPECT_EQ(State(screen->loadFakeAdRewardedVideoButton), "off Expire Fake Ad Rewarded Video");

    screen->fakeAdsEnabledToggle->SetIsOn(true);
    EXPECT_TRUE(bfn::FakeAdProvider::IsEnabled());
    // The setting changes at once, but the buttons follow at the screen's periodic refresh, which
    // 50 frames are enough to reach.
    StepFrames(50);  // the next refresh
    EXPECT_EQ(State(screen->loadFakeAdInterstitialButton), "on Expire Fake Ad Interstitial");

    Click(screen->loadFakeAdInterstitialButton->sceneObject());
    EXPECT_TRUE(manager->GetFakeAdProvider()->IsInterstitialExpired);
    StepFrames(50);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // state begins with "off ", whatever the caption says.
    EXPECT_EQ(State(screen->loadFakeAdInterstitialButton).rfind("off ", 0), 0u) << "an expiry is pending";
    // Expiry is kept per ad format, so the rewarded button stays usable while the interstitial's
    // expiry is pending.
    EXPECT_EQ(State(screen->loadFakeAdRewardedVideoButton), "on Expire Fake Ad Rewarded Video");
}

TEST_F(DebugScreenFakeAdsTest, AnUnloadedFakeAdIsLoadedByItsButtonAndAutoLoadSwitchesThrough) {
    // Stored before Up(), so the manager starts with auto-load off and the fake units stay
    // unloaded. The buttons then offer "Load" instead of "Expire".
    engine::StoredSettings::SetInt(bfn::FakeAdProvider::AutoLoadPrefsKey, 0);
    bfn::FakeAdProvider::SetIsEnabled(true);
    Up();
    bfn::DebugScreen* screen = Open();
    EXPECT_FALSE(screen->fakeAdsAutoLoadToggle->isOn());
    EXPECT_EQ(State(screen->loadFakeAdRewardedVideoButton), "on Load Fake Ad Rewarded Video");
    Click(screen->loadFakeAdRewardedVideoButton->sceneObject());
    EXPECT_TRUE(manager->GetFakeAdProvider()->RewardedVideoUnit()->IsLoaded());
    // The button loads its own format alone. The interstitial being unloaded here is what gives
    // the auto-load check below its meaning.
    EXPECT_FALSE(manager->GetFakeAdProvider()->InterstitialUnit()->IsLoaded());

    screen->fakeAdsAutoLoadToggle->SetIsOn(true);
    EXPECT_TRUE(bfn::FakeAdProvider::AutoLoad());
    EXPECT_TRUE(manager->GetFakeAdProvider()->InterstitialUnit()->IsLoaded()) << "switching it on loads both";
}

// Each test calls Up() itself, because the bidder plugin that makes Meta available has to be
// registered before the manager starts.
class DebugScreenMetaTest : public bfn_test::DebugScreenFixture {};

TEST_F(DebugScreenMetaTest, MetasTestModeIsRestoredAndSwitchedThroughItsToggle) {
    // Registers the fake plugin under the class name the Meta provider itself reports. Without it
    // the toggle cannot be used, as the next test shows.
    qmv_test::FakeBidderPlugin::Register(bfn::MetaAdProvider().AndroidClassName());
    engine::StoredSettings::SetInt(bfn::MetaAdProvider::TestModeKey, 1);
    Up();
    bfn::DebugScreen* screen = Open();
    ASSERT_TRUE(screen->metaTestModeToggle->interactable);
    EXPECT_TRUE(screen->metaTestModeToggle->isOn());
    screen->metaTestModeToggle->SetIsOn(false);
    // A stored 0 is expected, not a removed key, which would read as -1.
    EXPECT_EQ(engine::StoredSettings::GetInt(bfn::MetaAdProvider::TestModeKey, -1), 0);
    screen->metaTestModeToggle->SetIsOn(true);
    EXPECT_EQ(engine::StoredSettings::GetInt(bfn::MetaAdProvider::TestModeKey, -1), 1);
}

TEST_F(DebugScreenMetaTest, WithoutMetaOnThisPlatformItsToggleIsOffAndCannotBeUsed) {
    Up();
    bfn::DebugScreen* screen = Open();
    EXPECT_FALSE(screen->metaTestModeToggle->interactable);
    EXPECT_FALSE(screen->metaTestModeToggle->isOn());
    // Code can still move a toggle that a user cannot press, so the handler runs into a missing
    // provider here and must not write the key.
    screen->metaTestModeToggle->SetIsOn(true);
    EXPECT_FALSE(engine::StoredSettings::HasKey(bfn::MetaAdProvider::TestModeKey)) << "nothing to switch";
}

}  // namespace
