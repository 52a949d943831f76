/*
 * Gives slot and selection tests a real ad manager whose only ad source is a provider they
 * control. Up writes the configuration into the fake proxy, builds the manager around the given
 * provider and steps frames until initialisation ends. From then on slots send requests into the
 * provider's lists, and the test answers with Load or Fail, which raise the events the manager's
 * units listen to. The log helpers read what the slots reported on the way.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ad_provider_factory.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/support/engine_test.h"

namespace bfn_test {

// A provider that remembers each request and answers only on the test's
// cue, with a load or a failure of one id.
class CueAdProvider : public bfn::AdProvider {
public:
    explicit CueAdProvider(std::string name = "cue") : name(std::move(name)) {}

    std::string Name() const override { return name; }
    // The provider counts as initialised as soon as this returns, without waiting for the base
    // task to finish.
    engine::Task<> Init(bfn::AdManager& manager) override {
        auto base = bfn::AdProvider::Init(manager);
        SetInitialized(true);
        return base;
    }
    // Ids and floors are appended in pairs, so floors[i] belongs to requests[i]. Rewarded requests
    // go into the same two lists, in order of arrival.
    void RequestInterstitial(const std::string& id, float cpmFloor, std::shared_ptr<bfn::IAdUnitSettings>) override {
        requests.push_back(id);
        floors.push_back(cpmFloor);
    }
    // The callback runs before this returns, so a show is over at once. It may be empty.
    void ShowInterstitial(const std::string& id, ShowCallback callback) override {
        shows.push_back(id);
        if (callback) callback();
    }
    // The check is recorded and the unit left untouched, so no ad expires by itself in these
    // tests.
    void CheckIfInterstitialExpired(const std::string& id, bfn::IAdUnit&) override { expiryChecks.push_back(id); }
    void RequestRewardedVideo(const std::string& id, float cpmFloor, std::shared_ptr<bfn::IAdUnitSettings>) override {
        requests.push_back(id);
        floors.push_back(cpmFloor);
    }
    void ShowRewardedVideo(const std::string& id, RewardedShowCallback callback) override {
        shows.push_back(id);
        if (callback) callback(rewardEarned);
    }
    void CheckIfRewardedVideoExpired(const std::string& id, bfn::IAdUnit&) override { expiryChecks.push_back(id); }
    std::shared_ptr<bfn::IAdSlotLayout> InterstitialAdSlotLayout() override { return layout; }

    static bfn::AdInfo Ad(const std::string& id, double revenue, const std::string& network = "net") {
        bfn::AdInfo info;
        info.AdUnitId = id;
        info.NetworkName = network;
        info.CreativeId = "creative";
        info.Revenue = revenue;
        return info;
    }
    // The event is raised whether or not the id was requested, so a test can also send a repeated
    // or unexpected load. The default revenue of 0.001 equals a price of 1.0 per thousand.
    void Load(const std::string& id, double revenue = 0.001, const std::string& network = "net") {
        InterstitialAdLoaded.Raise(Ad(id, revenue, network));
    }
    void Fail(const std::string& id, std::optional<std::string> auctionId = std::nullopt) {
        InterstitialAdFailedToLoad.Raise(bfn::ErrorInfo{id, std::move(auctionId), "no fill"});
    }
    void LoadRewarded(const std::string& id, double revenue = 0.001) { RewardedAdLoaded.Raise(Ad(id, revenue)); }
    void FailRewarded(const std::string& id, std::optional<std::string> auctionId = std::nullopt) {
        RewardedAdFailedToLoad.Raise(bfn::ErrorInfo{id, std::move(auctionId), "no fill"});
    }

    std::string name;
    // The slot it offers as an own video provider would; none by default.
    std::shared_ptr<bfn::IAdSlotLayout> layout;
    // Passed to the callback of a rewarded show; set it to false before the show to play an ad
    // without a reward.
    bool rewardEarned = true;
    std::vector<std::string> requests;
    std::vector<float> floors;
    std::vector<std::string> shows;
    std::vector<std::string> expiryChecks;
};

class GivenAdProviderFactory final : public bfn::IAdProviderFactory {
public:
    explicit GivenAdProviderFactory(std::shared_ptr<bfn::AdProvider> provider) : provider(std::move(provider)) {}
    // Every call hands out the same object, so the test keeps hold of the very provider the
    // manager uses.
    std::shared_ptr<bfn::AdProvider> Create() override { return provider; }
    std::shared_ptr<bfn::AdProvider> provider;
};

// A manager over the cue provider, brought up with the test's ads
// configuration. The initial requests wait long, so tests load slots
// themselves.
// A manager with only the slots its configuration describes: the own video
// provider's slot would otherwise stand in every list.
class ConfiguredSlotsAdManager final : public bfn::AdManager {
public:
    using AdManager::AdManager;

protected:
    std::shared_ptr<bfn::AdProvider> CreateBrightfenAdProvider() override { return nullptr; }
};

// A test may replace `proxy` or `provider` before calling Up, which hands both to the new manager.
// Slot needs that manager, so it can be used only after Up.
class AdSlotsTest : public lexiburst::test::EngineTest {
protected:
    // Slots report their work at Info level, so a stricter log level would leave AdsLines and
    // Logged with nothing to find.
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info); }
    void TearDown() override {
        // The manager goes first, while the engine environment it runs in still exists.
        manager.reset();
        EngineTest::TearDown();
    }

    // `members` are the ads configuration's members after the two delays.
    void Up(const std::string& members) {
        // The configuration has to be in place before Init. The comma is added only when there are
        // members, which keeps the JSON valid for an empty string.
        proxy->remoteConfig->config = AdsConfigFrom(
            R"({"interstitial_prefetch_delay": 100000, "rewarded_video_prefetch_delay": 100000)" +
            (members.empty() ? std::string() : ", " + members) + "}");
        manager = std::make_unique<ConfiguredSlotsAdManager>(proxy);
        manager->SetAdProviderFactory(std::make_shared<GivenAdProviderFactory>(provider));
        auto init = manager->Init();
        // Initialisation moves on with the frames, so it is stepped until complete. A failed
        // ASSERT returns from Up only, not from the test that called it.
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
    }

    // The interstitial slot, or the rewarded one, of that name.
    std::shared_ptr<bfn::IAdSlotLoader> Slot(const std::string& name) const {
        // Interstitial slots are searched first, so they win when both kinds share a name. An
        // unknown name gives null, which callers must not dereference.
        for (const auto* list : {&manager->InterstitialAdSlotLoaders(), &manager->RewardedVideoAdSlotLoaders()})
            for (const auto& loader : *list)
                if (loader->Name() == name) return loader;
        return nullptr;
    }

    std::vector<std::string> AdsLines(engine::LogLevel level = engine::LogLevel::Info) const {
        std::vector<std::string> lines;
        for (const auto& entry : lexiburst::test::TestEnvironment::Log().Entries())
            if (entry.level == level && entry.message.rfind("[BFNSDK][Ads]", 0) == 0) lines.push_back(entry.message);
        return lines;
    }

    bool Logged(const std::string& line, engine::LogLevel level = engine::LogLevel::Info) const {
        // The whole line has to match, prefix included; part of a message is not found.
        for (const auto& logged : AdsLines(level))
            if (logged == line) return true;
        return false;
    }

    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    std::shared_ptr<CueAdProvider> provider = std::make_shared<CueAdProvider>();
    // Declared last, so it is destroyed before the proxy and provider members even without the
    // reset in TearDown.
    std::unique_ptr<bfn::AdManager> manager;
};

}  // namespace bfn_test
