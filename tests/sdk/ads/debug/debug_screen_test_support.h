/*
 * Gives the debug screen tests a real ad manager over a fake proxy and a provider they control.
 * Up() feeds a fixed configuration through the proxy, hands the manager the shared provider and
 * steps frames until initialisation completes; Open() then shows a screen for that manager. The
 * provider queues the callback of each show, so a test can look at the screen while an ad is up
 * and call End() when it wants the callback to run.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/debug/brightfen_ads_debug_screen.h"
#include "sdk/ads/debug/debug_screen.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"
#include "tests/support/engine_test.h"

namespace bfn_test {

// The main provider "max", whose shows stay up until the test ends them.
class HoldingAdProvider final : public CueAdProvider {
public:
    HoldingAdProvider() : CueAdProvider("max") {}

    void ShowInterstitial(const std::string& id, ShowCallback callback) override {
        shows.push_back(id);
        // An interstitial has no reward, so the flag is dropped here; taking it anyway lets both
        // kinds of show wait in one queue.
        ends.push_back([callback](bool) {
            if (callback) callback();
        });
    }
    void ShowRewardedVideo(const std::string& id, RewardedShowCallback callback) override {
        shows.push_back(id);
        ends.push_back([callback](bool rewarded) {
            if (callback) callback(rewarded);
        });
    }
    // Banner calls are only noted, in call order; position and the other argument are ignored.
    void ShowBanner(bfn::BannerPosition, float) override { banners.push_back("show"); }
    void HideBanner() override { banners.push_back("hide"); }

    // The oldest show still up ends.
    void End() {
        if (ends.empty()) return;
        // The entry leaves the queue before it runs, because the callback may start another show,
        // which appends to the same vector and could move its elements.
        auto end = std::move(ends.front());
        ends.erase(ends.begin());
        // Ends a rewarded show with its reward earned; an interstitial ignores the flag.
        end(true);
    }

    // One entry for each show not yet ended, the oldest at the front.
    std::vector<std::function<void(bool)>> ends;
    std::vector<std::string> banners;
};

// An ad manager over the holding provider, in debug mode, with the debug
// screen's template registered: two interstitial slots ("u1", "u2") and one
// rewarded ("r1").
class DebugScreenFixture : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        // Set before a manager exists; a test that wants debug mode off changes it before calling
        // Up().
        proxy->debugMode = true;
    }
    void TearDown() override {
        // Destroys the manager while the engine's test environment still stands; as a member it
        // would otherwise outlive TearDown().
        manager.reset();
        EngineTest::TearDown();
    }

    void Up(bool withTemplate = true) {
        if (withTemplate) bfn::BrightfenAdsDebugScreen::Register();
        // Prefetch delays this long keep automatic requests out of tests that step a few seconds
        // at most.
        proxy->remoteConfig->config = AdsConfigFrom(R"({"interstitial_prefetch_delay": 100000,
            "rewarded_video_prefetch_delay": 100000,
            "interstitial_adslots": {"adslots": {
                "a": {"adunits": [{"adunit": {"mediation": "max", "android_adunit_id": "u1"}}]},
                "b": {"adunits": [{"adunit": {"mediation": "max", "android_adunit_id": "u2"}}]}}},
            "rewarded_video_adslots": {"adslots": {
                "r": {"adunits": [{"adunit": {"mediation": "max", "android_adunit_id": "r1"}}]}}}})");
        manager = std::make_unique<bfn::AdManager>(proxy);
        // The factory has to be in place before Init(), so that the manager gets the holding
        // provider for "max".
        manager->SetAdProviderFactory(std::make_shared<GivenAdProviderFactory>(provider));
        auto init = manager->Init();
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
    }

    // A screen opened and through its first frame.
    bfn::DebugScreen* Open() {
        bfn::DebugScreen* screen = bfn::DebugScreen::Show(manager.get());
        // A refused show returns null and no frame is run.
        if (screen) StepFrame();
        return screen;
    }

    static int ScreensOpen() {
        int count = 0;
        // Counts root objects that hold a screen, skipping those already destroyed but still
        // listed.
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            if (root->IsAlive() && root->GetComponentInChildren<bfn::DebugScreen>(true)) ++count;
        return count;
    }

    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    std::shared_ptr<HoldingAdProvider> provider = std::make_shared<HoldingAdProvider>();
    // Null until Up() has run.
    std::unique_ptr<bfn::AdManager> manager;
};

}  // namespace bfn_test
