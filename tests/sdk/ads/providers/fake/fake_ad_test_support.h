/*
 * Sets up what the fake-ad tests share: a manager with its fake provider, the stored switches, and
 * helpers that read the panel, the log and the sent analytics. A test fills Options and calls Up
 * before it touches manager or fake, which are null until then. Afterwards it can load real units
 * with LoadReal, start a show, and work the panel through OnlyScreen, Part and Press.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/providers/fake/brightfen_ads_fake_screen.h"
#include "sdk/ads/providers/fake/fake_ad_provider.h"
#include "sdk/ads/providers/fake/fake_ad_screen.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"
#include "tests/support/engine_test.h"

namespace bfn_test {

// The real ad manager over a cue provider with one interstitial slot ("u1")
// and one rewarded slot ("r1"), the fake provider it makes, and a host
// whose debug mode the test sets. The initial requests wait long, so only
// the test loads anything.
class FakeAdTest : public lexiburst::test::EngineTest {
protected:
    // The defaults describe fake ads that are allowed, switched on and loading by themselves, with
    // no swap between kinds. Turning registerScreen off makes a show fail to display.
    struct Options {
        bool debugMode = true;
        bool enabled = true;
        bool autoLoad = true;
        bool rewardedInsteadInterstitial = false;
        bool interstitialInsteadRewarded = false;
        bool registerScreen = true;
    };

    // The tests look for lines logged at Info, so the logger must let that level through.
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info); }
    // The manager goes before the engine is torn down. fake is a raw pointer obtained from it and
    // must not be used after the reset.
    void TearDown() override {
        manager.reset();
        EngineTest::TearDown();
    }

    void Up(const Options& options) {
        if (options.registerScreen) bfn::BrightfenAdsFakeScreen::Register();
        // Switches, debug mode and configuration are written before Init, so the manager starts
        // with the values the test chose.
        engine::StoredSettings::SetInt(bfn::FakeAdProvider::EnabledPrefsKey, options.enabled ? 1 : 0);
        engine::StoredSettings::SetInt(bfn::FakeAdProvider::AutoLoadPrefsKey, options.autoLoad ? 1 : 0);
        proxy->debugMode = options.debugMode;
        // The two swap options are spliced into the JSON as bare true or false, so the raw strings
        // around them must end and begin exactly at the value.
        proxy->remoteConfig->config = AdsConfigFrom(
            std::string(R"({"interstitial_prefetch_delay": 100000, "rewarded_video_prefetch_delay": 100000,
            "ads_enable_rewarded_instead_interstitial": )") +
            (options.rewardedInsteadInterstitial ? "true" : "false") +
            R"(, "ads_enable_interstitial_instead_rewarded": )" +
            (options.interstitialInsteadRewarded ? "true" : "false") +
            R"(, "placements": {"level_end": {"interstitial_probability": 1}},
            "interstitial_adslots": {"adslots": {
                "a": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "u1"}}]}}},
            "rewarded_video_adslots": {"adslots": {
                "r": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "r1"}}]}}}})");
        // Only the slots above: the own video provider's would stand in every list.
        manager = std::make_unique<ConfiguredSlotsAdManager>(proxy);
        // Set before Init, so that the manager works with the very cue provider the fixture holds
        // and LoadReal can reach it.
        manager->SetAdProviderFactory(std::make_shared<GivenAdProviderFactory>(provider));
        auto init = manager->Init();
        // ASSERT returns without a value, so Up has to stay void. A failure here ends Up but not
        // the test that called it.
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
        fake = manager->GetFakeAdProvider().get();
        ASSERT_NE(fake, nullptr);
    }

    void LoadReal(const std::string& id, double revenue = 0.001) {
        // The rewarded unit is filled by raising its loaded event; any other id goes through Load.
        // The revenue lets a test rank one unit over another.
        if (id == "r1") provider->RewardedAdLoaded.Raise(CueAdProvider::Ad(id, revenue));
        else provider->Load(id, revenue);
    }

    // The fake-ad panels up now.
    static std::vector<bfn::FakeAdScreen*> Screens() { return engine::FindObjectsOfType<bfn::FakeAdScreen>(); }
    // Gives null for no panel and also for several, so a result that is not null proves there is
    // exactly one.
    static bfn::FakeAdScreen* OnlyScreen() {
        const auto screens = Screens();
        return screens.size() == 1 ? screens.front() : nullptr;
    }
    // The active part of that name on the panel; none when hidden or absent.
    static engine::SceneObject* Part(bfn::FakeAdScreen& screen, const std::string& name) {
        // Walks the panel's tree with a stack of its own. The first object of that name settles
        // the answer: if it is inactive, the search ends with null and does not look for a
        // namesake.
        std::vector<engine::SceneObject*> pending{screen.sceneObject()};
        while (!pending.empty()) {
            engine::SceneObject* object = pending.back();
            pending.pop_back();
            if (object->name() == name) return object->activeInHierarchy() ? object : nullptr;
            for (engine::SceneObject* child : object->children()) pending.push_back(child);
        }
        return nullptr;
    }
    static std::string TextOf(bfn::FakeAdScreen& screen, const std::string& name) {
        engine::SceneObject* part = Part(screen, name);
        const auto* text = part ? part->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing or hidden text apart from one that is there but empty.
        return text ? text->text : "<none>";
    }
    // Presses the panel's button as a finger would reach it: through its click event.
    static bool Press(bfn::FakeAdScreen& screen, const std::string& name) {
        engine::SceneObject* part = Part(screen, name);
        auto* button = part ? part->GetComponent<engine::Button>() : nullptr;
        // False covers a hidden part, an absent one and one without a button, so asserting on the
        // result checks that the press was possible.
        if (!button) return false;
        button->onClick.Raise();
        return true;
    }

    // Level and whole message must both match, so an error line is not found unless the caller
    // asks for Error.
    bool Logged(const std::string& line, engine::LogLevel level = engine::LogLevel::Info) const {
        for (const auto& entry : lexiburst::test::TestEnvironment::Log().Entries())
            if (entry.level == level && entry.message == line) return true;
        return false;
    }
    std::size_t Sent(const std::string& name) const { return proxy->analytics->Named(name).size(); }

    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    std::shared_ptr<CueAdProvider> provider = std::make_shared<CueAdProvider>();
    std::unique_ptr<bfn::AdManager> manager;
    bfn::FakeAdProvider* fake = nullptr;
};

}  // namespace bfn_test
