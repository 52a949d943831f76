/*
 * Drives the dummy ad provider through its debug calls and compares the outcome with written lists
 * of lines. A Journal subscribes to the provider's events and also makes the show callbacks, so
 * both land in one list and their order is checked too. The table test builds a new provider,
 * journal and unit for every case, while the two timing tests use the fixture's members and step
 * frames by hand. The ad duration is zero except in the test of the wait itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/units/interstitial_ad_unit.h"
#include "sdk/ads/providers/dummy/dummy_ad_provider.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::DummyAdProvider;

// A unit that holds a loaded ad of no id: only its flag matters here.
class FlagUnit final : public bfn::InterstitialAdUnit {
public:
    FlagUnit(bfn::AdProvider& provider, bfn::AdManager& manager)
        : InterstitialAdUnit(provider, manager.GetAnalyticsHelper(), manager.Stats(), "", nullptr) {
        // Starts loaded so that an expiry check has something to unload; a case that needs an
        // unloaded unit clears the flag itself.
        SetIsLoaded(true);
    }
};

// Every event of the provider and every show callback, as one line each.
struct Journal {
    // The handlers and callbacks capture this, so a journal must stay at one address and outlive
    // the last event or callback that reaches it.
    explicit Journal(DummyAdProvider& provider) {
        // The inner lambda copies what, because the outer parameter is gone by the time an event
        // is raised. The creative is written before the network, so an ad built with "net", "cr"
        // reads "cr net".
        const auto info = [this](std::string what) {
            return [this, what](const bfn::AdInfo& ad) {
                lines.push_back(what + " " + ad.AdUnitId + " " + ad.CreativeId + " " + ad.NetworkName);
            };
        };
        const auto error = [this](std::string what) {
            return [this, what](const bfn::ErrorInfo& e) { lines.push_back(what + " " + e.AdUnit + " " + e.Message); };
        };
        const auto expired = [this](std::string what) {
            return [this, what](const std::string& id) { lines.push_back(what + " " + id); };
        };
        provider.InterstitialAdLoaded.Add(info("int-loaded"));
        provider.InterstitialAdShown.Add(info("int-shown"));
        provider.InterstitialAdClicked.Add(info("int-clicked"));
        provider.InterstitialAdHidden.Add(info("int-hidden"));
        provider.InterstitialAdFailedToLoad.Add(error("int-failed-to-load"));
        provider.InterstitialAdFailedToDisplay.Add(error("int-failed-to-display"));
        provider.InterstitialAdExpired.Add(expired("int-expired"));
        provider.RewardedAdLoaded.Add(info("rv-loaded"));
        provider.RewardedAdShown.Add(info("rv-shown"));
        provider.RewardedAdClicked.Add(info("rv-clicked"));
        provider.RewardedAdHidden.Add(info("rv-hidden"));
        provider.RewardedAdFailedToLoad.Add(error("rv-failed-to-load"));
        provider.RewardedAdFailedToDisplay.Add(error("rv-failed-to-display"));
        provider.RewardedAdExpired.Add(expired("rv-expired"));
    }
    std::function<void()> InterstitialDone() {
        return [this] { lines.push_back("int-done"); };
    }
    std::function<void(bool)> RewardedDone() {
        // Only a true argument adds the word, so a callback called without a reward leaves a bare
        // "rv-done".
        return [this](bool rewarded) { lines.push_back(rewarded ? "rv-done rewarded" : "rv-done"); };
    }
    std::vector<std::string> lines;
};

class DummyAdProviderTest : public lexiburst::test::EngineTest {
protected:
    // With no duration the show callback comes within the show call, so no frame has to be stepped
    // before the lines are compared.
    void SetUp() override { provider.TestAdDuration = std::chrono::duration<double>(0); }

    // Declaration order matters from here on: manager is built from proxy, journal and unit from
    // provider, and unit also from manager.
    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    bfn::AdManager manager{proxy};
    DummyAdProvider provider;
    Journal journal{provider};
    FlagUnit unit{provider, manager};
};

TEST_F(DummyAdProviderTest, EdgeCases) {
    // The cases are written before the objects they act on exist, so each one receives them by
    // reference when it runs.
    struct Ctx {
        DummyAdProvider& provider;
        Journal& journal;
        FlagUnit& unit;
    };
    struct Case {
        const char* name;
        std::function<void(Ctx&)> run;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a request names the unit a debug load fills",
         [](Ctx& t) {
             // The request adds no line of its own. The load without an id then takes "unit-a"
             // from it, which gives the single expected line.
             t.provider.RequestInterstitial("unit-a", 1.5f, nullptr);
             t.provider.DebugLoadInterstitial(std::nullopt);
         },
         {"int-loaded unit-a interstitial_creative dummy_network"}},
        {"without a request the fixed ids are used",
         [](Ctx& t) {
             // With nothing requested, an empty id falls back to a fixed one for each kind, and
             // the load failure reports that same id.
             t.provider.DebugLoadInterstitial(std::nullopt);
             t.provider.DebugLoadRewardedVideo(std::nullopt);
             t.provider.DebugFailToLoadRewardedVideo();
         },
         {"int-loaded dummy_interstitial interstitial_creative dummy_network",
          "rv-loaded dummy_rewarded rewarded_creative dummy_network", "rv-failed-to-load dummy_rewarded FAILED"}},
        {"a given ad is stored under the id",
         [](Ctx& t) {
             // The id passed to the call wins over the ad's own: "other" shows up in no line, not
             // even in the loaded event.
             t.provider.DebugLoadRewardedVideo("unit-r", bfn::AdInfo{"other", std::nullopt, "net", "cr", 0.01});
             t.provider.ShowRewardedVideo("unit-r", t.journal.RewardedDone());
         },
         {"rv-loaded unit-r cr net", "rv-shown unit-r cr net", "rv-hidden unit-r cr net", "rv-done rewarded"}},
        {"a display failure is one event, then the next show succeeds",
         [](Ctx& t) {
             t.provider.DebugLoadInterstitial("unit-a", std::nullopt);
             // The failure is used up by one show: the first adds only int-done, the second runs
             // in full. The failure line carries the fixed id, although the shows name unit-a.
             t.provider.DebugFailedToDisplayInterstitial();
             t.provider.ShowInterstitial("unit-a", t.journal.InterstitialDone());
             t.provider.ShowInterstitial("unit-a", t.journal.InterstitialDone());
         },
         {"int-loaded unit-a interstitial_creative dummy_network", "int-failed-to-display dummy_interstitial FAILED",
          "int-done", "int-shown unit-a interstitial_creative dummy_network",
          "int-hidden unit-a interstitial_creative dummy_network", "int-done"}},
        {"a rewarded display failure still pays the callback",
         [](Ctx& t) {
             // The callback still gets true, while no shown or hidden line appears.
             t.provider.DebugFailedToDisplayRewardedVideo();
             t.provider.ShowRewardedVideo("unit-r", t.journal.RewardedDone());
         },
         {"rv-failed-to-display dummy_rewarded FAILED", "rv-done rewarded"}},
        {"a click during the show comes between shown and hidden, once",
         [](Ctx& t) {
             t.provider.DebugLoadRewardedVideo(std::nullopt);
             // Set before the show and spent by it: the second show has no clicked line. That show
             // still names rewarded_creative, so showing does not drop the stored ad.
             t.provider.DebugInvokeRewardedAdClickedDuringShow();
             t.provider.ShowRewardedVideo("dummy_rewarded", t.journal.RewardedDone());
             // A null callback is accepted; the show then ends with its hidden line.
             t.provider.ShowRewardedVideo("dummy_rewarded", nullptr);
         },
         {"rv-loaded dummy_rewarded rewarded_creative dummy_network",
          "rv-shown dummy_rewarded rewarded_creative dummy_network",
          "rv-clicked dummy_rewarded rewarded_creative dummy_network",
          "rv-hidden dummy_rewarded rewarded_creative dummy_network", "rv-done rewarded",
          "rv-shown dummy_rewarded rewarded_creative dummy_network",
          "rv-hidden dummy_rewarded rewarded_creative dummy_network"}},
        {"an expired unit is reported once and unloaded",
         [](Ctx& t) {
             t.provider.DebugExpireAdUnit("unit-a");
             t.provider.CheckIfInterstitialExpired("unit-a", t.unit);
             t.provider.CheckIfInterstitialExpired("unit-a", t.unit);
             // Writes the flag into the same list, so one comparison covers both the single report
             // and the unloading.
             t.journal.lines.push_back(t.unit.IsLoaded() ? "loaded" : "unloaded");
         },
         {"int-expired unit-a", "unloaded"}},
        {"an unloaded unit keeps its expiry for later",
         [](Ctx& t) {
             // The check on an unloaded unit reports nothing and does not use up the expiry; once
             // the flag is back, the second check reports it.
             t.unit.SetIsLoaded(false);
             t.provider.DebugExpireAdUnit("unit-r");
             t.provider.CheckIfRewardedVideoExpired("unit-r", t.unit);
             t.unit.SetIsLoaded(true);
             t.provider.CheckIfRewardedVideoExpired("unit-r", t.unit);
         },
         {"rv-expired unit-r"}},
        {"showing an id nothing loaded reports an empty ad and still ends",
         [](Ctx& t) { t.provider.ShowInterstitial("never-loaded", t.journal.InterstitialDone()); },
         {"int-shown never-loaded null null", "int-hidden never-loaded null null", "int-done"}},
    };
    for (const Case& c : cases) {
        // Requested ids, pending failures, clicks and expiries live in the provider, so sharing
        // one would let a case change the next. The fixture's SetUp does not reach this provider,
        // hence the duration is set again.
        DummyAdProvider dummy;
        dummy.TestAdDuration = std::chrono::duration<double>(0);
        Journal lines(dummy);
        FlagUnit loadedUnit(dummy, manager);
        Ctx context{dummy, lines, loadedUnit};
        c.run(context);
        EXPECT_EQ(lines.lines, c.expected) << c.name;
    }
}

TEST_F(DummyAdProviderTest, InitIsReadyTenMillisecondsLater) {
    EXPECT_EQ(provider.Name(), "dummy");
    EXPECT_EQ(DummyAdProvider("named").Name(), "named");
    auto init = provider.Init(manager);
    // Instance already points to this provider while the Init task is still pending.
    EXPECT_EQ(DummyAdProvider::Instance(), &provider);
    EXPECT_FALSE(init.IsCompleted());
    // Nine milliseconds fall short of the ten; the next two make eleven, which is past them.
    StepFrame(0.009);
    EXPECT_FALSE(provider.Initialized());
    StepFrame(0.002);
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_TRUE(provider.Initialized());
}

TEST_F(DummyAdProviderTest, TheCallbackWaitsTheTestAdDuration) {
    // Overrides the zero from SetUp. After 0.4 s the callback is still due, and at 0.6 s the half
    // second has passed.
    provider.TestAdDuration = std::chrono::duration<double>(0.5);
    provider.ShowInterstitial("unit", journal.InterstitialDone());
    EXPECT_EQ(journal.lines.back(), "int-hidden unit null null") << "the events come at once";
    StepFrame(0.4);
    EXPECT_EQ(journal.lines.back(), "int-hidden unit null null");
    StepFrame(0.2);
    EXPECT_EQ(journal.lines.back(), "int-done");
}

}  // namespace
