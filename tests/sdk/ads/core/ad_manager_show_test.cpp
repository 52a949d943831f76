/*
 * Drives whole ad shows through the manager, from a loaded unit to the completed task, and checks
 * the listeners, analytics, crash metadata and log lines on the way. A show stores its callback in
 * the provider's queue, and the ad counts as up until the test calls End, which lets a test look
 * at the state in between. The fixture's Up builds the manager from the JSON layout and must run
 * before anything is loaded or shown, except where a test is about the time before initialisation.
 * The ad blocker tests at the end reuse the same fixture with a scene object added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/button.h"
#include "sdk/ads/core/ad_blocker.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;

// A provider whose shows stay up until the test ends them.
class HoldAdProvider final : public bfn::AdProvider {
public:
    std::string Name() const override { return "hold"; }
    // The base Init runs first because it ties the provider to the manager, but it leaves the
    // provider uninitialised. The flag is therefore set here, and the base's task, which is
    // already complete, is handed back.
    engine::Task<> Init(bfn::AdManager& manager) override {
        auto base = bfn::AdProvider::Init(manager);
        SetInitialized(true);
        return base;
    }
    // A request is only noted and never answered, so the unit stays in its loading state until the
    // test calls Load for it.
    void RequestInterstitial(const std::string& id, float, std::shared_ptr<bfn::IAdUnitSettings>) override {
        requests.push_back(id);
    }
    void ShowInterstitial(const std::string& id, ShowCallback callback) override {
        shows.push_back(id);
        // The bool is ignored here. It is there so that interstitial and rewarded endings fit into
        // one queue and End can treat them alike.
        ends.push_back([callback](bool) {
            if (callback) callback();
        });
    }
    void RequestRewardedVideo(const std::string& id, float, std::shared_ptr<bfn::IAdUnitSettings>) override {
        requests.push_back(id);
    }
    void ShowRewardedVideo(const std::string& id, RewardedShowCallback callback) override {
        shows.push_back(id);
        // Here the bool does matter: it tells the manager whether the player earned the reward.
        ends.push_back([callback](bool rewarded) {
            if (callback) callback(rewarded);
        });
    }

    // Raises the loaded event whether or not the id was requested, so a test can fill a unit
    // without going through a request first.
    void Load(const std::string& id, const std::string& network = "net", double revenue = 0.001) {
        InterstitialAdLoaded.Raise(Ad(id, network, revenue));
    }
    void LoadRewarded(const std::string& id) { RewardedAdLoaded.Raise(Ad(id, "net", 0.002)); }
    // The oldest show still up reports its impression, closes and ends.
    void End(bool rewarded = true) {
        // On an empty queue this assertion records the failure and leaves End only; the calling
        // test goes on.
        ASSERT_FALSE(ends.empty());
        auto end = ends.front();
        // The entry is removed before it is called because the callback may start the second ad of
        // a pair at once, and that show appends to this same vector. Calling first and erasing
        // afterwards would work on a queue that had changed in the meantime.
        ends.erase(ends.begin());
        end(rewarded);
    }
    static bfn::AdInfo Ad(const std::string& id, const std::string& network, double revenue) {
        bfn::AdInfo info;
        info.AdUnitId = id;
        info.NetworkName = network;
        // The creative id is derived from the unit id, so u1 gives cr-u1. Tests use that to tell
        // which ad reached the crash metadata.
        info.CreativeId = "cr-" + id;
        info.Revenue = revenue;
        return info;
    }

    std::vector<std::string> requests;
    std::vector<std::string> shows;
    // One ending per show still up, oldest first. Two entries mean that two ads are up at the same
    // time, as when a delayed wrapper shows over another ad.
    std::vector<std::function<void(bool)>> ends;
};

// The huge prefetch delays keep the manager's own initial requests out of the tests, so what
// appears in the provider's requests was caused by the test. Only p is listed as a placement, and
// probability 1 removes chance from its pacing. The %d is filled in by Up and is not a printf
// argument.
constexpr const char* Layout = R"({"interstitial_prefetch_delay": 100000, "rewarded_video_prefetch_delay": 100000,
    "placements": {"p": {"interstitial_probability": 1, "interstitial_back_to_back_frequency": %d}},
    "interstitial_adslots": {"adslots": {
        "a": {"adunits": [{"adunit": {"mediation": "hold", "android_adunit_id": "u1"}}]},
        "b": {"adunits": [{"adunit": {"mediation": "hold", "android_adunit_id": "u2"}}]}}},
    "rewarded_video_adslots": {"adslots": {
        "r": {"adunits": [{"adunit": {"mediation": "hold", "android_adunit_id": "r1"}}]}}}})";

class AdManagerShowTest : public lexiburst::test::EngineTest {
protected:
    // Many tests compare info lines, which a higher log level would keep out of the log.
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info); }
    void TearDown() override {
        // The manager is destroyed while the engine fixture is still up, and only then does the
        // base tear that down.
        manager.reset();
        EngineTest::TearDown();
    }

    void Up(int backToBackFrequency = -1) {
        std::string json = Layout;
        // Swaps the two characters of %d for the number, so Up(1) yields a frequency of 1. The
        // placeholder must stay in the layout: without it find returns npos and replace throws
        // out_of_range.
        json.replace(json.find("%d"), 2, std::to_string(backToBackFrequency));
        proxy->remoteConfig->config = bfn_test::AdsConfigFrom(json);
        manager = std::make_unique<bfn::AdManager>(proxy);
        // The factory has to be set before Init, since Init is what asks it for the main provider.
        manager->SetAdProviderFactory(std::make_shared<bfn_test::GivenAdProviderFactory>(provider));
        auto init = manager->Init();
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
    }

    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. Lines that merely mention the tag further on are left out.
    std::vector<std::string> AdsLines(LogLevel level = LogLevel::Info) const {
        std::vector<std::string> lines;
        for (const auto& entry : lexiburst::test::TestEnvironment::Log().Entries())
            if (entry.level == level && entry.message.rfind("[BFNSDK][Ads]", 0) == 0) lines.push_back(entry.message);
        return lines;
    }
    // Compares the whole line, so a test must give the full text, including the prefix.
    bool Logged(const std::string& line, LogLevel level = LogLevel::Info) const {
        for (const auto& logged : AdsLines(level))
            if (logged == line) return true;
        return false;
    }
    // The event names sent, those of the ads module only.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& event : proxy->analytics->events) names.push_back(event->Name);
        return names;
    }
    bool WasSent(const std::string& name) const { return !proxy->analytics->Named(name).empty(); }

    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    std::shared_ptr<HoldAdProvider> provider = std::make_shared<HoldAdProvider>();
    std::unique_ptr<bfn::AdManager> manager;
};

TEST_F(AdManagerShowTest, AnInterstitialRunsItsEventsInOrderAndCompletesWithTrue) {
    Up();
    std::vector<std::string> heard;
    manager->AdWillBeShown.Add([&](const bfn::AdWillBeShownEventArgs& a) { heard.push_back("AdWillBeShown " + a.Placement); });
    manager->InterstitialWillBeShown.Add([&](const bfn::AdWillBeShownEventArgs&) { heard.push_back("InterstitialWillBeShown"); });
    manager->AdWasShown.Add([&](const bfn::AdWasShownEventArgs& a) {
        heard.push_back("AdWasShown " + std::to_string(a.Ads.size()));
    });
    manager->InterstitialWasShown.Add([&](const bfn::AdWasShownEventArgs&) { heard.push_back("InterstitialWasShown"); });
    provider->Load("u1", "netA");

    // Bringing the manager up and loading the unit may send events of their own. Clearing them
    // leaves just those of the show for the exact comparison below.
    proxy->analytics->events.clear();
    bfn::AdShowResult shown = manager->ShowInterstitial("p");
    ASSERT_TRUE(shown.WasShown);
    EXPECT_EQ(shown.AdInfo->AdUnitId, "u1");
    EXPECT_EQ(shown.Ads.size(), 1u);
    EXPECT_TRUE(manager->IsShowingAd());
    // WasShown says that the show started, while the task stays open until the ad has ended.
    EXPECT_FALSE(shown.Task.IsCompleted());
    EXPECT_EQ(provider->shows, std::vector<std::string>{"u1"});
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Ad_Check", "Ad_Call_Interstitial", "Ad_Cached_Interstitial",
                                                "Ad_Call_Success_Interstitial"}));
    std::vector<std::string> keys;
    for (const auto& [key, value] : proxy->crashMetadata) keys.push_back(key);
    // The metadata is kept as pairs in the order they were set, so this checks the order as well
    // as the keys. The timestamp's value changes from run to run and is left unchecked.
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_type", "interstitial_ts", "network", "creative_id"}));
    EXPECT_EQ(proxy->crashMetadata[0].second, "interstitial");
    EXPECT_EQ(proxy->crashMetadata[2].second, "netA");
    const auto cached = proxy->analytics->Named("Ad_Cached_Interstitial").at(0);
    EXPECT_NE(cached->Payload.Find("cached_adunits"), nullptr);
    EXPECT_EQ(cached->Payload.Find("placement"), nullptr) << "its own payload, not the show's parameters";
    const auto success = proxy->analytics->Named("Ad_Call_Success_Interstitial").at(0);
    EXPECT_EQ(*success->Payload.Find("placement"), bfn::AnalyticsValue("p"));
    EXPECT_EQ(*success->Payload.Find("adunit"), bfn::AnalyticsValue("u1"));

    // The provider's shown and hidden events are raised by hand, because End only runs the stored
    // callback. They come before End, as the ad must appear and close before the show is reported
    // finished.
    provider->InterstitialAdShown.Raise(HoldAdProvider::Ad("u1", "netA", 0.001));
    provider->InterstitialAdHidden.Raise(HoldAdProvider::Ad("u1", "netA", 0.001));
    provider->End();
    EXPECT_EQ(heard, (std::vector<std::string>{"AdWillBeShown p", "InterstitialWillBeShown", "AdWasShown 1",
                                               "InterstitialWasShown"}));
    EXPECT_FALSE(manager->IsShowingAd());
    ASSERT_TRUE(shown.Task.IsCompleted());
    EXPECT_TRUE(shown.Task.GetResult());
    // Written when the ad has ended, which makes it the last pair, after the four that were set at
    // the start of the show.
    EXPECT_EQ(proxy->crashMetadata.back(), (std::pair<std::string, std::string>{"successful_creative_id", "cr-u1"}));
    ASSERT_EQ(proxy->analytics->Named("Ad_Impression").size(), 1u);
    EXPECT_TRUE(proxy->analytics->Named("Ad_Impression")[0]->Payload.empty()) << "no payload, no mediation";
    EXPECT_NE(proxy->analytics->Named("Ad_Close_Interstitial").at(0)->Payload.Find("time"), nullptr);
    ASSERT_EQ(proxy->revenues.size(), 1u);
    EXPECT_EQ(proxy->revenues[0].adType, "interstitial");
    EXPECT_EQ(manager->Stats().InterstitialImpressionLifetimeCount(), 1);
    EXPECT_EQ(engine::StoredSettings::GetInt("BFN_AdManager_InterstitialImpressionLifetimeCount"), 1)
        << "stored, so the next run starts from it";
    EXPECT_EQ(manager->ConfigManager().NetworkThatShowedLastImpression(), "netA");
}

TEST_F(AdManagerShowTest, RefusedShowsGiveTheirReasonAndAFailedResult) {
    Up();
    provider->Load("u1");
    provider->Load("u2");
    const bfn::AdShowResult first = manager->ShowInterstitial("p");
    ASSERT_TRUE(first.WasShown);
    // The first show has already sent a check, so the count is remembered and compared instead of
    // expecting none.
    const std::size_t checks = proxy->analytics->Named("Ad_Check").size();
    const bfn::AdShowResult second = manager->ShowInterstitial("p");
    EXPECT_FALSE(second.WasShown);
    // A refused show still returns a usable task: it is already complete and holds false, so a
    // caller that waits on it does not hang.
    EXPECT_TRUE(second.Task.IsCompleted() && !second.Task.GetResult());
    EXPECT_TRUE(Logged("[BFNSDK][Ads] ShowInterstitial failed. Reason: Already showing an ad", LogLevel::Warning));
    EXPECT_EQ(proxy->analytics->Named("Ad_Check").size(), checks) << "no pacing check while an ad is up";
    // The ban on a second ad holds across kinds: the interstitial that is up also blocks a
    // rewarded video.
    EXPECT_FALSE(manager->ShowRewardedVideo("p").WasShown);
    EXPECT_TRUE(Logged("[BFNSDK][Ads] ShowRewardedVideo failed. Reason: Already showing an ad", LogLevel::Warning));

    // u1 is on screen at this point, so the wrapper has to be backed by u2.
    auto wrapper = manager->TryGetDelayedInterstitialWrapper("p");
    ASSERT_NE(wrapper, nullptr) << "u2 is loaded and the placement may show";
    EXPECT_TRUE(wrapper->Show().WasShown) << "a delayed wrapper shows even while another ad is up";
    EXPECT_EQ(provider->shows, (std::vector<std::string>{"u1", "u2"}));
    // Two shows are in the queue, so two endings are needed before the manager is idle again.
    provider->End();
    provider->End();
    EXPECT_FALSE(manager->IsShowingAd());

    // The placement x is missing from the layout, so the show is refused even though no ad is up
    // any more.
    const bfn::AdShowResult unlisted = manager->ShowInterstitial("x");
    EXPECT_FALSE(unlisted.WasShown);
    EXPECT_FALSE(unlisted.Task.GetResult());
    EXPECT_TRUE(Logged("[BFNSDK][Ads] ShowInterstitial failed. Reason: ShouldShowForPlacement returned false",
                       LogLevel::Warning));
    EXPECT_EQ(manager->TryGetDelayedInterstitialWrapper("x"), nullptr);
    EXPECT_EQ(manager->TryGetDelayedRewardedWrapper("p"), nullptr) << "nothing rewarded is loaded";
}

// Init is never called here, so the refusal has to come from the manager's own state.
TEST_F(AdManagerShowTest, RewardedBeforeInitialisationRequestsNothing) {
    manager = std::make_unique<bfn::AdManager>(proxy);
    manager->SetAdProviderFactory(std::make_shared<bfn_test::GivenAdProviderFactory>(provider));
    const bfn::AdShowResult result = manager->ShowRewardedVideo("p");
    EXPECT_FALSE(result.WasShown);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Ad_Call_Rewarded", "Ad_Call_Fail_NotInitialized_Rewarded"}));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] ShowRewardedVideo failed. Reason: Not initialized", LogLevel::Warning));
    EXPECT_TRUE(provider->requests.empty());
    // An empty request list would also result if the failed show had called RequestRewardedVideo
    // and been turned away. The missing warning proves that the call was not made at all.
    EXPECT_FALSE(Logged("[BFNSDK][Ads] RequestRewardedVideo was called before initialization completed",
                        LogLevel::Warning));
}

TEST_F(AdManagerShowTest, AUnitStillLoadingOrMissingAsksForANewLoad) {
    Up();
    // This request is left unanswered, which is what puts the unit into the still loading state
    // for the next call.
    manager->RequestInterstitial();
    ASSERT_FALSE(provider->requests.empty());
    const bfn::AdShowResult loading = manager->ShowInterstitial("p");
    EXPECT_FALSE(loading.WasShown);
    EXPECT_TRUE(WasSent("Ad_Call_Fail_StillLoading_Interstitial"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] ShowInterstitial failed. Reason: No ad to show", LogLevel::Warning));

    // Nothing rewarded has been requested yet, so the reason differs from the one above: no ad to
    // show instead of still loading.
    const bfn::AdShowResult rewarded = manager->ShowRewardedVideo("p");
    EXPECT_FALSE(rewarded.WasShown);
    EXPECT_TRUE(WasSent("Ad_Call_Fail_NoAdToShow_Rewarded"));
    // The list already holds interstitial ids from the earlier request, so the rewarded id is
    // searched for and the list is not compared as a whole.
    EXPECT_NE(std::find(provider->requests.begin(), provider->requests.end(), "r1"), provider->requests.end())
        << "the failed show starts a rewarded load";
}

TEST_F(AdManagerShowTest, ARewardedAdNotEarnedCompletesWithFalse) {
    Up();
    provider->LoadRewarded("r1");
    ASSERT_NE(manager->TryGetDelayedRewardedWrapper("p"), nullptr);
    std::vector<std::string> heard;
    manager->RewardedVideoWillBeShown.Add([&](const bfn::AdWillBeShownEventArgs&) { heard.push_back("will"); });
    manager->RewardedVideoWasShown.Add([&](const bfn::AdWasShownEventArgs&) { heard.push_back("was"); });
    // The layout has no placement called level_end, and the show goes through all the same. An
    // interstitial for an unlisted placement would be refused.
    const bfn::AdShowResult shown = manager->ShowRewardedVideo("level_end");
    ASSERT_TRUE(shown.WasShown);
    EXPECT_FALSE(WasSent("Ad_Check")) << "rewarded ads are not paced";
    provider->End(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"will", "was"}));
    // WasShown is true while the task gives false: the ad ran, but the reward was not earned.
    EXPECT_FALSE(shown.Task.GetResult());
    EXPECT_TRUE(Logged("[BFNSDK][Ads] ShowRewardedVideo finished with result: False"));
    EXPECT_EQ(proxy->crashMetadata.front(), (std::pair<std::string, std::string>{"ad_type", "rewarded"}));
}

TEST_F(AdManagerShowTest, BackToBackPairsFollowTheFrequency) {
    // With a frequency of 1, one single show lies between two pairs. The four rounds below show 1,
    // 2, 1 and 2 ads, which is 6 shows at the provider.
    Up(1);
    std::vector<std::size_t> adsPerShow;
    int interstitialWasShown = 0;
    manager->InterstitialWasShown.Add([&](const bfn::AdWasShownEventArgs& a) {
        ++interstitialWasShown;
        adsPerShow.push_back(a.Ads.size());
    });
    for (int show = 0; show < 4; ++show) {
        SCOPED_TRACE(show);
        // Both units are loaded afresh in every round, so a single ad is the frequency's doing and
        // not due to a missing second unit.
        provider->Load("u1");
        provider->Load("u2");
        const bfn::AdShowResult result = manager->ShowInterstitial("p");
        ASSERT_TRUE(result.WasShown);
        provider->End();
        // Rounds 1 and 3 are the pairs. The first End starts the second ad from inside its
        // callback, so the manager is still showing when End returns.
        if (show % 2 == 1) {
            EXPECT_TRUE(manager->IsShowingAd()) << "the second ad of the pair is up";
            provider->End();
        }
        EXPECT_FALSE(manager->IsShowingAd());
        EXPECT_TRUE(result.Task.IsCompleted() && result.Task.GetResult());
    }
    EXPECT_EQ(adsPerShow, (std::vector<std::size_t>{1, 2, 1, 2}));
    // The event is raised once for each show, at its very end, and not once for each ad: 4 events
    // for 6 ads.
    EXPECT_EQ(interstitialWasShown, 4);
    EXPECT_EQ(provider->shows.size(), 6u);
}

TEST_F(AdManagerShowTest, APairWhoseSecondAdCannotStartEndsAsTheFirstAd) {
    // A frequency of 0 makes the very first show a pair. Only u1 is loaded, so there is nothing
    // for its second half.
    Up(0);
    std::vector<bfn::AdWasShownEventArgs> was;
    // The arguments are copied because the listener only gets a reference, and the test reads them
    // after the event is over.
    manager->InterstitialWasShown.Add([&](const bfn::AdWasShownEventArgs& a) { was.push_back(a); });
    provider->Load("u1", "netA");
    const bfn::AdShowResult result = manager->ShowInterstitial("p");
    ASSERT_TRUE(result.WasShown);
    provider->End();
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Only first interstitial finished"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] ShowInterstitial failed. Reason: No ad to show", LogLevel::Warning));
    EXPECT_FALSE(manager->IsShowingAd());
    ASSERT_TRUE(result.Task.IsCompleted());
    // The failed second half does not spoil the result: the caller still gets true, and the
    // listeners hear of one ad.
    EXPECT_TRUE(result.Task.GetResult());
    ASSERT_EQ(was.size(), 1u);
    ASSERT_EQ(was[0].Ads.size(), 1u);
    EXPECT_EQ(was[0].Ads[0].AdUnitId, "u1");
    EXPECT_EQ(manager->ConfigManager().NetworkThatShowedLastImpression(), "netA");
    EXPECT_EQ(proxy->crashMetadata.back(), (std::pair<std::string, std::string>{"successful_creative_id", "cr-u1"}));
}

TEST_F(AdManagerShowTest, AThrowingListenerIsLoggedAndTheNextRuns) {
    Up();
    bool later = false;
    // The throwing listener is added first on purpose, so the second can run only if the exception
    // is caught between the two.
    manager->AdWillBeShown.Add([](const bfn::AdWillBeShownEventArgs&) { throw std::runtime_error("listener broke"); });
    manager->AdWillBeShown.Add([&](const bfn::AdWillBeShownEventArgs&) { later = true; });
    provider->Load("u1");
    EXPECT_TRUE(manager->ShowInterstitial("p").WasShown);
    EXPECT_TRUE(later);
    EXPECT_TRUE(lexiburst::test::TestEnvironment::Log().ContainsSubstring(LogLevel::Exception, "listener broke"));
    provider->End();
}

// Adds nothing to the fixture; it only gives the blocker tests a suite name of their own.
class AdBlockerTest : public AdManagerShowTest {};

TEST_F(AdBlockerTest, TheBlockerIsUpFromWillBeShownToWasShownAndItsPressIsCounted) {
    Up();
    engine::SceneObject* screen = engine::SceneObject::Create("AdBlocker");
    engine::SceneObject* cover = engine::SceneObject::Create("Button", screen);
    auto* blocker = screen->AddComponent<bfn::AdBlocker>();
    blocker->button = cover->AddComponent<engine::Button>();
    // The cover starts hidden, so a true reading later must come from the blocker reacting to the
    // show.
    cover->SetActive(false);
    // One frame lets the component start up, after which Instance must return it.
    StepFrame();
    ASSERT_EQ(bfn::AdBlocker::Instance(), blocker);

    std::vector<bool> upWhen;
    // Both listeners note whether the cover is up at the moment they run, which fixes the order
    // between the blocker and the listeners of the interstitial events.
    manager->InterstitialWillBeShown.Add([&](const bfn::AdWillBeShownEventArgs&) { upWhen.push_back(cover->activeSelf()); });
    manager->InterstitialWasShown.Add([&](const bfn::AdWasShownEventArgs&) { upWhen.push_back(cover->activeSelf()); });
    provider->Load("u1");
    ASSERT_TRUE(manager->ShowInterstitial("p").WasShown);
    EXPECT_TRUE(cover->activeSelf());
    // Raises the click as a press on the cover would, while the ad is still up.
    blocker->button->onClick.Raise();
    const auto clicks = proxy->analytics->Named("Ad_Blocker_Click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0]->Payload.empty()) << "no mediation";
    provider->End();
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(upWhen, (std::vector<bool>{true, false})) << "AdWillBeShown and AdWasShown run before the kind's events";
}

TEST_F(AdBlockerTest, WithoutABlockerInTheSceneNothingChanges) {
    Up();
    // Guards the premise of the test: a blocker made by another test must not linger and be found
    // here.
    ASSERT_EQ(bfn::AdBlocker::Instance(), nullptr);
    provider->Load("u1");
    EXPECT_TRUE(manager->ShowInterstitial("p").WasShown);
    provider->End();
    EXPECT_FALSE(manager->IsShowingAd());
}

}  // namespace
