/*
 * Stands up the MAX ad provider inside a real ad manager with both of its SDKs replaced by
 * recorders, so a test can read what was asked of them as lines of text. A test passes JSON
 * members, often from MaxSlots, to Up or UpAndReady, which wrap them with MaxConfig and start the
 * manager. SetUp joins the fakes to one journal, so the order of calls across both SDKs is kept.
 * The fakes do not answer by themselves: the test marks ads as ready, raises the callbacks and
 * completes the requests.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/invariant_text.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/providers/max/amazon_sdk.h"
#include "sdk/ads/providers/max/max_ad_provider.h"
#include "sdk/ads/providers/max/max_sdk.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"
#include "tests/support/engine_test.h"

namespace bfn_test {

using Journal = std::shared_ptr<std::vector<std::string>>;

// An absent value becomes the word none, so a journal line shows that the call was made without
// one, which an empty string would hide.
inline std::string Text(const std::optional<std::string>& value) { return value ? *value : "none"; }
inline std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// A mediation SDK that writes every call, and every callback it gains a
// listener on, as one line of its journal, and answers from its fields.
// Tests raise its callbacks themselves.
class FakeMaxSdk final : public bfn::IMaxSdk {
public:
    // One local extra as it was passed in. The value is a std::any with no general text form, so
    // the journal line carries the unit and key while the value is kept here for a test to
    // any_cast.
    struct LocalExtra {
        std::string adUnitId, key;
        std::any value;
    };

    FakeMaxSdk() {
        // The hook is set before the provider can see the callbacks, so its first subscription is
        // already written. It captures this, so the fake must stay at the address where it was
        // built; the fixture holds it through a shared_ptr.
        callbacks.OnSubscribe = [this](std::string_view name) { Write("Subscribe " + std::string(name)); };
    }

    bfn::MaxSdkCallbacks& Callbacks() override { return callbacks; }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        Write("SetExtraParameter " + key + " " + value);
    }
    void SetUserId(const std::optional<std::string>& userId) override { Write("SetUserId " + Text(userId)); }
    void SetVerboseLogging(bool enabled) override { Write("SetVerboseLogging " + TrueFalse(enabled)); }
    void SetMuted(bool muted) override { Write("SetMuted " + TrueFalse(muted)); }
    void InitializeSdk(const std::optional<std::vector<std::string>>& ids) override {
        // An absent list and an empty one give different lines: "InitializeSdk none" against
        // "InitializeSdk []". Two ids i1 and r1 give "InitializeSdk [i1,r1]".
        if (!ids) return Write("InitializeSdk none");
        std::string list;
        for (const auto& id : *ids) list += (list.empty() ? "" : ",") + id;
        Write("InitializeSdk [" + list + "]");
    }
    void SetInterstitialExtraParameter(const std::string& id, const std::string& key, const std::string& value) override {
        Write("SetInterstitialExtraParameter " + id + " " + key + " " + value);
    }
    void SetInterstitialLocalExtraParameter(const std::string& id, const std::string& key, std::any value) override {
        Write("SetInterstitialLocalExtraParameter " + id + " " + key);
        localExtras.push_back({id, key, std::move(value)});
    }
    // Loading leaves the ready set alone and raises no callback, so a test that wants a loaded ad
    // must do both itself.
    void LoadInterstitial(const std::string& id) override { Write("LoadInterstitial " + id); }
    bool IsInterstitialReady(const std::string& id) override {
        Write("IsInterstitialReady " + id);
        // Interstitials and rewarded ads look in the same set, so a test marks either kind as
        // ready by inserting its unit id. The question itself is written to the journal too, which
        // matters when a test compares whole journals.
        return ready.count(id) > 0;
    }
    void ShowInterstitial(const std::string& id) override { Write("ShowInterstitial " + id); }
    void SetRewardedAdExtraParameter(const std::string& id, const std::string& key, const std::string& value) override {
        Write("SetRewardedAdExtraParameter " + id + " " + key + " " + value);
    }
    void LoadRewardedAd(const std::string& id) override { Write("LoadRewardedAd " + id); }
    bool IsRewardedAdReady(const std::string& id) override {
        Write("IsRewardedAdReady " + id);
        return ready.count(id) > 0;
    }
    void ShowRewardedAd(const std::string& id) override { Write("ShowRewardedAd " + id); }
    void SetBannerExtraParameter(const std::string& id, const std::string& key, const std::string& value) override {
        Write("SetBannerExtraParameter " + id + " " + key + " " + value);
    }
    void SetBannerLocalExtraParameter(const std::string& id, const std::string& key, std::any value) override {
        Write("SetBannerLocalExtraParameter " + id + " " + key);
        localExtras.push_back({id, key, std::move(value)});
    }
    void CreateBanner(const std::string& id, bfn::MaxBannerPosition position) override {
        // The position is written as the number behind the enum, so expected lines depend on the
        // enum's numeric values.
        Write("CreateBanner " + id + " " + std::to_string(static_cast<int>(position)));
    }
    void ShowBanner(const std::string& id) override { Write("ShowBanner " + id); }
    void HideBanner(const std::string& id) override { Write("HideBanner " + id); }
    void DestroyBanner(const std::string& id) override { Write("DestroyBanner " + id); }
    void ShowMediationDebugger() override { Write("ShowMediationDebugger"); }
    bool IsTablet() override {
        Write("IsTablet");
        return tablet;
    }

    // The journal's lines that start with one of the prefixes, in order.
    std::vector<std::string> Lines(const std::vector<std::string>& prefixes) const {
        std::vector<std::string> out;
        for (const auto& line : *calls)
            for (const auto& prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) {
                    // The break keeps a line that fits two prefixes from being taken twice: with
                    // "Load" and "LoadRewardedAd", the line "LoadRewardedAd r1" comes out once.
                    // Passing no prefixes gives an empty result, not the whole journal.
                    out.push_back(line);
                    break;
                }
        return out;
    }

    static std::optional<bfn::MaxSdkAdInfo> Info(std::string creative = "cr", std::string network = "net",
                                                 double revenue = 0.002) {
        return bfn::MaxSdkAdInfo{std::move(creative), std::move(network), revenue};
    }

    // Held by shared_ptr so that another fake can write to the same vector. To start afresh, clear
    // the vector; putting a new pointer here would part the two fakes.
    Journal calls = std::make_shared<std::vector<std::string>>();
    std::set<std::string> ready;
    bool tablet = false;
    std::vector<LocalExtra> localExtras;

private:
    void Write(std::string line) { calls->push_back(std::move(line)); }
    bfn::MaxSdkCallbacks callbacks;
};

// An Amazon SDK that writes its calls to a journal (shared with the
// mediation fake when a test wants one order) and keeps its requests, so a
// test can answer them.
class FakeAmazonSdk final : public bfn::IAmazonSdk {
public:
    // A type of its own for the payload inside std::any, so a test can any_cast to it and check by
    // its text that the provider passed on the very answer it was given.
    struct Answer {
        std::string text;
    };
    class Response final : public bfn::ApsAdResponse {
    public:
        explicit Response(std::string text) : text(std::move(text)) {}
        std::any GetResponse() const override { return Answer{text}; }
        std::string text;
    };
    class Error final : public bfn::ApsAdError {
    public:
        explicit Error(std::string text) : text(std::move(text)) {}
        std::any GetAdError() const override { return Answer{text}; }
        std::string text;
    };
    class Request final : public bfn::ApsAdRequest {
    public:
        Request(FakeAmazonSdk& owner, std::string description, std::shared_ptr<const bfn::ApsAdNetworkInfo> info)
            : owner(owner), description(std::move(description)), adNetworkInfo(std::move(info)) {}
        // Writes its line and returns; the request stays open until the test answers it. The
        // nested class may call the owner's private Write, and because it holds a plain reference
        // the fake must outlive such calls.
        void LoadAd() override { owner.Write("Amazon.LoadAd " + description); }
        FakeAmazonSdk& owner;
        std::string description;
        std::shared_ptr<const bfn::ApsAdNetworkInfo> adNetworkInfo;
    };

    void Initialize(const std::string& key) override {
        // The line is written before the throw, so the journal shows the attempt even when
        // initialisation fails.
        Write("Amazon.Initialize " + key);
        if (throwOnInitialize) throw std::runtime_error("amazon refused");
    }
    void EnableLogging(bool enabled) override { Write("Amazon.EnableLogging " + TrueFalse(enabled)); }
    void EnableTesting(bool enabled) override { Write("Amazon.EnableTesting " + TrueFalse(enabled)); }
    std::shared_ptr<bfn::ApsAdRequest> CreateInterstitialAdRequest(
        const std::string& slotId, std::shared_ptr<const bfn::ApsAdNetworkInfo> info) override {
        return Made("interstitial " + slotId, std::move(info));
    }
    std::shared_ptr<bfn::ApsAdRequest> CreateBannerAdRequest(int width, int height, const std::string& slotId,
                                                             std::shared_ptr<const bfn::ApsAdNetworkInfo> info) override {
        // A 320 by 50 banner for slot x is described as "banner 320x50 x", and that text returns
        // in both its Amazon.Create and its Amazon.LoadAd line, which ties the two together.
        return Made("banner " + std::to_string(width) + "x" + std::to_string(height) + " " + slotId, std::move(info));
    }

    // Every request made, the dropped ones too.
    std::vector<std::shared_ptr<Request>> requests;
    bool throwOnInitialize = false;
    // A journal of its own until someone assigns another; MaxProviderTest does so in SetUp.
    Journal calls = std::make_shared<std::vector<std::string>>();

private:
    std::shared_ptr<bfn::ApsAdRequest> Made(std::string description, std::shared_ptr<const bfn::ApsAdNetworkInfo> info) {
        // The line must be written before the description is moved into the request, which leaves
        // the local string unspecified.
        Write("Amazon.Create " + description);
        requests.push_back(std::make_shared<Request>(*this, std::move(description), std::move(info)));
        return requests.back();
    }
    void Write(std::string line) { calls->push_back(std::move(line)); }
};

// An ads configuration with the given members after two long prefetch
// delays, so that slots load only when a test asks.
inline std::shared_ptr<bfn::AdsConfig> MaxConfig(const std::string& members) {
    // The members are bare JSON without outer braces. The comma is added just when there are some,
    // because a trailing comma before the closing brace would not be valid JSON.
    return AdsConfigFrom(R"({"interstitial_prefetch_delay": 100000, "rewarded_video_prefetch_delay": 100000)" +
                         (members.empty() ? std::string() : ", " + members) + "}");
}

// One "max" interstitial slot "s" over unit "i1" and one rewarded slot "r"
// over unit "r1", with the given "max" block.
inline std::string MaxSlots(const std::string& maxBlock = R"({"android_banner_id": "b1"})") {
    // Returns bare members, ready to go to Up or MaxConfig, and a caller may append more after a
    // comma. The max block is pasted in unchecked, so it must be a complete JSON value.
    return R"("interstitial_adslots": {"adslots": {"s": {"adunits": [{"adunit": {"mediation": "max", "android_adunit_id": "i1"}}]}}},
        "rewarded_video_adslots": {"adslots": {"r": {"adunits": [{"adunit": {"mediation": "max", "android_adunit_id": "r1"}}]}}},
        "max": )" + maxBlock;
}

// A real ad manager over the MAX provider with the two fakes, which share
// one journal. Up() leaves the bring-up waiting for the SDK; UpAndReady()
// answers it and starts the journal and the log afresh.
class MaxProviderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // MaxLines reads Info entries, so the SDK's logger has to let that level through.
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        // Joined before Up builds the provider, so no call can land in the Amazon fake's first
        // journal.
        amazonSdk->calls = sdk->calls;
    }
    void TearDown() override {
        // gtest destroys the fixture's members after TearDown, so both are released here, while
        // the engine environment still stands. The manager goes first, since its factory was given
        // the provider.
        manager.reset();
        provider.reset();
        EngineTest::TearDown();
    }

    void Up(const std::string& members) {
        // The configuration and the provider factory must both be in place before Init, which
        // starts the bring-up. The two frames let it run until it waits for the SDK's initialised
        // event.
        proxy->remoteConfig->config = MaxConfig(members);
        provider = std::make_shared<bfn::MAXAdProvider>(sdk, amazonSdk);
        manager = std::make_unique<bfn::AdManager>(proxy);
        manager->SetAdProviderFactory(std::make_shared<GivenAdProviderFactory>(provider));
        init = manager->Init();
        StepFrames(2);
    }
    void UpAndReady(const std::string& members) {
        Up(members);
        sdk->Callbacks().OnSdkInitializedEvent.Raise();
        // A failed ASSERT returns from this helper alone; the test body then carries on with the
        // bring-up lines still in the journal. It checks that the task completed, and the outcome
        // stays in init for the test to read.
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
        // Clears the shared vector in place, so both fakes keep writing to the same journal.
        sdk->calls->clear();
        lexiburst::test::TestEnvironment::Log().Clear();
    }

    std::vector<std::string> Logged(engine::LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& entry : lexiburst::test::TestEnvironment::Log().Entries())
            if (entry.level == level) lines.push_back(entry.message);
        return lines;
    }
    std::vector<std::string> MaxLines() const {
        std::vector<std::string> lines;
        for (const auto& line : Logged(engine::LogLevel::Info))
            if (line.rfind("[BFNSDK][Ads][MAX]", 0) == 0) lines.push_back(line);
        return lines;
    }

    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    std::shared_ptr<FakeMaxSdk> sdk = std::make_shared<FakeMaxSdk>();
    std::shared_ptr<FakeAmazonSdk> amazonSdk = std::make_shared<FakeAmazonSdk>();
    std::shared_ptr<bfn::MAXAdProvider> provider;
    std::unique_ptr<bfn::AdManager> manager;
    // Starts as a completed task, so it can be queried even in a test that never calls Up.
    engine::Task<bool> init = engine::Task<bool>::FromResult(false);
};

}  // namespace bfn_test
