/*
 * Lets tests run the own video ads end to end: a real ad manager downloads clips from a local HTTP
 * server while a scripted provider stands in for the main one. SetUp only prepares the routes and
 * the file downloader; a test then builds a configuration with ConfigWith and Block and passes it
 * to Up, which makes the manager, finds its own provider, subscribes to its events and waits for
 * the downloads. Update sends a later configuration through the same manager. Settle ties the two
 * clocks together, stepping simulated frames while real transfers run, and reads the log to know
 * when they are over.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_request.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ad_provider_factory.h"
#include "sdk/ads/providers/brightfen/brightfen_ad_provider.h"
#include "sdk/ads/providers/brightfen/video_downloader.h"
#include "sdk/core/file_downloader/file_downloader.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/providers/brightfen/brightfen_test_support.h"
#include "tests/support/loopback_server.h"

namespace bfn_test {

// The real ad manager, keeping the own video provider it makes.
class OwnVideoAdManager final : public bfn::AdManager {
public:
    using AdManager::AdManager;
    // Null until CreateBrightfenAdProvider has run, and also when what it made is of another type,
    // which is why Up checks it before use.
    std::shared_ptr<bfn::BrightfenAdProvider> own;

protected:
    // Makes the provider as the base class does and returns that same object, so the test and the
    // manager look at one provider rather than at two.
    std::shared_ptr<bfn::AdProvider> CreateBrightfenAdProvider() override {
        auto made = AdManager::CreateBrightfenAdProvider();
        own = std::dynamic_pointer_cast<bfn::BrightfenAdProvider>(made);
        return made;
    }
};

// Answers each Create with the one provider it was given, so the test can keep its own pointer to
// what the manager uses.
class GivenMainProvider final : public bfn::IAdProviderFactory {
public:
    explicit GivenMainProvider(std::shared_ptr<bfn::AdProvider> provider) : provider(std::move(provider)) {}
    std::shared_ptr<bfn::AdProvider> Create() override { return provider; }
    std::shared_ptr<bfn::AdProvider> provider;
};

// The ad manager up over a scripted main provider, the host's file
// downloader behind the proxy, and a loopback server with small clips at
// "/v/a.mp4", "/v/b.mp4" and "/v/c.mp4". What the own provider raises is
// kept as text, in order.
class OwnVideoAdsTest : public BrightfenCanvasTest {
protected:
    // Must match the body that SetUp routes for "/v/a.mp4", which is "clip-" followed by the name
    // "a".
    static constexpr const char* ClipA = "clip-a";

    // Makes no manager: each test picks its configuration first and then calls Up.
    void SetUp() override {
        BrightfenCanvasTest::SetUp();
        for (const char* name : {"a", "b", "c"})
            server.Route("GET", std::string("/v/") + name + ".mp4",
                         lexiburst::test::ScriptedResponse(200, std::string("clip-") + name, "video/mp4"));
        proxy->fileDownloader = std::make_shared<bfn::FileDownloader>(*bfn::LoggerFactory::Default());
    }
    // The manager goes while the base fixture is still up, since it works on the proxy and the
    // engine that the fixture set up.
    void TearDown() override {
        manager.reset();
        BrightfenCanvasTest::TearDown();
    }

    // The ads configuration with `block` as its "brightfen_ads" (none when
    // empty); no slot asks for ads by itself.
    static std::shared_ptr<bfn::AdsConfig> ConfigWith(const std::string& block) {
        // The long prefetch delays keep the slots quiet, so the events recorded come from the
        // test's own requests. An empty block leaves the "brightfen_ads" key out altogether
        // instead of giving it an empty value.
        return AdsConfigFrom(R"({"interstitial_prefetch_delay": 100000, "rewarded_video_prefetch_delay": 100000)" +
                             (block.empty() ? std::string() : R"(, "brightfen_ads": )" + block) + "}");
    }
    // A block of creatives given as (id, video_url, probability) entries.
    struct Creative {
        std::string id;
        std::string url;
        float probability = 1.0f;
    };
    // Writes the JSON by hand and pastes ids and URLs in unescaped, so a backslash and an "n" in
    // an id reach the parser as an escaped line break. `rules` is raw JSON for further members of
    // "interstitials", placed after the creatives array; when empty, its comma is left out too.
    static std::string Block(const std::vector<Creative>& creatives, const std::string& rules = "") {
        std::string list;
        for (const Creative& c : creatives) {
            if (!list.empty()) list += ",";
            list += R"({"id": ")" + c.id + R"(", "video_url": ")" + c.url +
                    R"(", "redirect_url": "https://example.com/)" + c.id + R"(", "probability": )" +
                    engine::FormatInvariant(c.probability) + R"(, "close_button_delay_time": 1})";
        }
        return R"({"interstitials": {"creatives": [)" + list + "]" + (rules.empty() ? "" : ", " + rules) + "}}";
    }

    // Brings the manager up over `config` and waits for the clips of its
    // creatives that can be had.
    void Up(std::shared_ptr<bfn::AdsConfig> config) {
        // The configuration is on the proxy before the manager is made, so that Init finds it
        // there.
        proxy->remoteConfig->config = std::move(config);
        manager = std::make_unique<OwnVideoAdManager>(proxy);
        manager->SetAdProviderFactory(std::make_shared<GivenMainProvider>(mainProvider));
        auto init = manager->Init();
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 20));
        ASSERT_NE(manager->own, nullptr);
        own = manager->own.get();
        // Subscribing needs `own`, so nothing raised during Init is recorded; it comes before
        // Settle so that events raised while clips download are.
        Record();
        Settle();
    }
    // A remote-configuration update, and the downloads it starts.
    void Update(std::shared_ptr<bfn::AdsConfig> config) {
        // Keeps the manager, the provider and the subscriptions of Up, so `events` goes on growing
        // across updates.
        proxy->remoteConfig->Apply(std::move(config));
        Settle();
    }
    // Frames until every download started has ended (bounded).
    void Settle() {
        // Counts over all log levels, because a failed download is logged as an error. A prefix is
        // enough, as the URL follows it.
        const auto count = [this](const std::string& prefix) {
            int n = 0;
            for (const auto& entry : lexiburst::test::TestEnvironment::Log().Entries())
                if (entry.message.rfind("[BFNSDK][Ads][Brightfen] " + prefix, 0) == 0) ++n;
            return n;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each start line has to be matched by one of the three outcomes: two starts and one
        // success give 1 < 2 and the loop goes on, while no start at all gives 0 < 0 and it ends
        // at once. The totals cover the whole log, so clearing it while a download runs would
        // upset them.
        while (count("Successfully downloaded video") + count("Failed to download video") +
                   count("Exception when downloading video") <
               count("Started downloading video")) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "downloads still running";
                return;
            }
            engine::WebRequest::WaitForActivity(std::chrono::milliseconds(20));
            StepFrame(kFrame);
        }
        StepFrame(kFrame);
    }

    std::string Url(const std::string& path) const { return server.Url(path); }

    // Turns each event into one line of text. An ad event reads "InterstitialAdLoaded unit late",
    // an error has a colon after the unit, as in "InterstitialAdFailedToLoad unit: No suitable
    // creative available". Only ad events add to `infos`, so its positions stop matching those in
    // `events` after the first error.
    void Record() {
        auto text = [this](const char* name) {
            return [this, name](const bfn::AdInfo& info) {
                events.push_back(std::string(name) + " " + info.AdUnitId + " " + info.CreativeId);
                infos.push_back(info);
            };
        };
        auto error = [this](const char* name) {
            return [this, name](const bfn::ErrorInfo& info) {
                events.push_back(std::string(name) + " " + info.AdUnit + ": " + info.Message);
            };
        };
        subscriptions.emplace_back(own->InterstitialAdLoaded.Add(text("InterstitialAdLoaded")));
        subscriptions.emplace_back(own->InterstitialAdShown.Add(text("InterstitialAdShown")));
        subscriptions.emplace_back(own->InterstitialAdHidden.Add(text("InterstitialAdHidden")));
        subscriptions.emplace_back(own->InterstitialAdClicked.Add(text("InterstitialAdClicked")));
        subscriptions.emplace_back(own->InterstitialAdFailedToLoad.Add(error("InterstitialAdFailedToLoad")));
        subscriptions.emplace_back(own->InterstitialAdFailedToDisplay.Add(error("InterstitialAdFailedToDisplay")));
        subscriptions.emplace_back(own->RewardedAdLoaded.Add(text("RewardedAdLoaded")));
        subscriptions.emplace_back(own->RewardedAdShown.Add(text("RewardedAdShown")));
        subscriptions.emplace_back(own->RewardedAdHidden.Add(text("RewardedAdHidden")));
        subscriptions.emplace_back(own->RewardedAdClicked.Add(text("RewardedAdClicked")));
        subscriptions.emplace_back(own->RewardedAdFailedToLoad.Add(error("RewardedAdFailedToLoad")));
        subscriptions.emplace_back(own->RewardedAdFailedToDisplay.Add(error("RewardedAdFailedToDisplay")));
    }

    // The last event raised; empty when none.
    std::string Last() const { return events.empty() ? std::string() : events.back(); }

    lexiburst::test::LoopbackServer server;
    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    std::shared_ptr<ScriptedAdProvider> mainProvider = std::make_shared<ScriptedAdProvider>("max");
    std::unique_ptr<OwnVideoAdManager> manager;
    // Borrowed from the manager and valid only while that lives; each Up sets it anew.
    bfn::BrightfenAdProvider* own = nullptr;
    std::vector<std::string> events;
    std::vector<bfn::AdInfo> infos;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bfn_test
