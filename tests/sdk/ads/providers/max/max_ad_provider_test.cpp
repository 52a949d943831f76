/*
 * Drives the MAX ad provider, directly or through an ad manager, against recording fakes of the
 * MAX and Amazon SDKs, and compares calls, log lines, events and end callbacks with literal
 * expectations. Most tests bring the provider up from a JSON fragment, make a request or a show,
 * raise SDK callbacks by hand and then read the recorded calls. Where both fakes share one call
 * list, the order between MAX and Amazon calls is checked as well. Tables of cases often reuse one
 * provider, so the loops clear or replace whatever they compare before each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/stored_settings.h"
#include "sdk/ads/core/ad_provider_factory.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "sdk/ads/providers/max/max_ad_provider.h"
#include "tests/sdk/ads/core/stub_ad_unit.h"
#include "tests/sdk/ads/providers/max/max_test_support.h"

namespace {

using bfn_test::FakeMaxSdk;
using engine::LogLevel;
using Lines = std::vector<std::string>;

// Compared as one ordered block inside the start-up calls, so subscribing in another order fails
// the test even when no subscription is lost. Banners have three callbacks here: load, load
// failure and click.
const std::vector<std::string> SubscribedCallbacks = {
    "Subscribe Interstitial.OnAdLoadedEvent",     "Subscribe Interstitial.OnAdLoadFailedEvent",
    "Subscribe Interstitial.OnAdDisplayFailedEvent", "Subscribe Interstitial.OnAdRevenuePaidEvent",
    "Subscribe Interstitial.OnAdClickedEvent",    "Subscribe Interstitial.OnAdHiddenEvent",
    "Subscribe Rewarded.OnAdLoadedEvent",         "Subscribe Rewarded.OnAdLoadFailedEvent",
    "Subscribe Rewarded.OnAdDisplayFailedEvent",  "Subscribe Rewarded.OnAdRevenuePaidEvent",
    "Subscribe Rewarded.OnAdClickedEvent",        "Subscribe Rewarded.OnAdReceivedRewardEvent",
    "Subscribe Rewarded.OnAdHiddenEvent",         "Subscribe Banner.OnAdLoadedEvent",
    "Subscribe Banner.OnAdLoadFailedEvent",       "Subscribe Banner.OnAdClickedEvent"};

// Unit settings with the given extra members, as a slot entry carries them.
std::shared_ptr<bfn::IAdUnitSettings> Settings(const std::string& id, const std::string& custom = "{}") {
    // The id is captured by copy because the lambda may be called after this function has
    // returned, when the reference parameter could be dangling. The default custom JSON is an
    // empty object, which leaves the retry choice to the provider's defaults.
    return std::make_shared<bfn::AdUnitSettings>([id] { return id; }, nullptr, engine::ParseJson(custom));
}

class MAXAdProviderInitTest : public bfn_test::MaxProviderTest {};

// Start-up has two phases. The calls up to InitializeSdk are already recorded when Up returns, but
// the init task and Initialized() stay false until the SDK raises OnSdkInitializedEvent.
TEST_F(MAXAdProviderInitTest, CallsTheSdkInOrderAndWaitsForItsInitCallback) {
    struct Case {
        const char* name;
        bool debugLogs;
        Lines expected;
    };
    // The init event is subscribed to first, well before InitializeSdk, so an SDK that raised it
    // during that call would still be heard.
    Lines withLogs = {"Subscribe OnSdkInitializedEvent", "SetExtraParameter disable_b2b_ad_unit_ids i1"};
    withLogs.insert(withLogs.end(), SubscribedCallbacks.begin(), SubscribedCallbacks.end());
    // Copied before the tail is appended, so both lists share the subscriptions and differ in
    // three calls: Amazon logging, Amazon testing and verbose logging. Muting is expected in both.
    Lines withoutLogs = withLogs;
    withLogs.insert(withLogs.end(), {"Amazon.Initialize key", "Amazon.EnableLogging True", "Amazon.EnableTesting True",
                                     "SetUserId none", "SetVerboseLogging True", "SetMuted True", "InitializeSdk none"});
    withoutLogs.insert(withoutLogs.end(), {"Amazon.Initialize key", "SetUserId none", "SetMuted True", "InitializeSdk none"});
    const std::vector<Case> cases = {{"ad debug logs on", true, withLogs}, {"ad debug logs off", false, withoutLogs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be stored before Up, because the logging calls it controls are made during the
        // bring-up.
        engine::StoredSettings::SetInt("BFN_AdManager_EnableDebugLogs", c.debugLogs ? 1 : 0);
        sdk = std::make_shared<FakeMaxSdk>();
        amazonSdk = std::make_shared<bfn_test::FakeAmazonSdk>();
        // Makes both fakes write into one list. Without this the Amazon calls would be missing
        // from the sequence compared below, and their place before SetUserId could not be checked.
        amazonSdk->calls = sdk->calls;
        // There is no "max" block, so selective initialisation stays off and InitializeSdk is
        // recorded with none instead of a list of units. The unit i1 turns sequential loading off,
        // which produces "disable_b2b_ad_unit_ids i1".
        Up(R"("interstitial_adslots": {"adslots": {"s": {"adunits": [
                {"adunit": {"mediation": "max", "android_adunit_id": "i1", "sequential_loading_enabled": false}}]}}},
              "amazon": {"android_sdk_key": "key"})");
        EXPECT_EQ(*sdk->calls, c.expected);
        // Several frames pass without the SDK's event, so an init that merely waited for a later
        // frame would be caught here.
        StepFrames(5);
        EXPECT_FALSE(init.IsCompleted()) << "the bring-up waits for the SDK";
        EXPECT_FALSE(provider->Initialized());
        sdk->Callbacks().OnSdkInitializedEvent.Raise();
        // The task need not complete inside the event itself, so frames are stepped until it does.
        // The ASSERT stops the test before GetResult is read from an unfinished task.
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
        EXPECT_TRUE(init.GetResult());
        EXPECT_TRUE(provider->Initialized());
        // Both are released while this row's fakes are still in place; the next row replaces the
        // fakes and brings up a new pair.
        manager.reset();
        provider.reset();
    }
    // The log is not cleared between rows, so its first three lines come from the first row, and
    // the size check guards the indexing.
    const Lines max = MaxLines();
    ASSERT_GE(max.size(), 3u);
    EXPECT_EQ(max[0], "[BFNSDK][Ads][MAX] Init");
    EXPECT_EQ(max[1], "[BFNSDK][Ads][MAX] Disabled sequential loading for adunits: [i1]");
    EXPECT_EQ(max[2], "[BFNSDK][Ads][MAX] Selective init disabled");
}

// Two lists are gathered from the slots at start-up: the units to initialise, used when
// selective_init is on, and the units that opt out of sequential loading. An empty opt-out list
// makes no SetExtraParameter call but is still logged as [].
TEST_F(MAXAdProviderInitTest, SelectiveInitAndSequentialLoadingFollowTheSlots) {
    struct Case {
        const char* name;
        std::string members;
        Lines calls;
        Lines log;
    };
    const std::string maxUnit = R"({"adunit": {"mediation": "max", "android_adunit_id": "%s"%x}})";
    // Fills the template with plain text replacement. The first "max" in the text is the mediation
    // value, since the id and the extra members come after it, so an id containing "max" would do
    // no harm. For example, unit("d1", "", "dummy") gives {"adunit": {"mediation": "dummy",
    // "android_adunit_id": "d1"}}.
    const auto unit = [&](const std::string& id, const std::string& extra = "", const std::string& mediation = "max") {
        std::string text = maxUnit;
        text.replace(text.find("%s"), 2, id);
        text.replace(text.find("%x"), 2, extra);
        text.replace(text.find("max"), 3, mediation);
        return text;
    };
    // Starts with a comma because it is inserted directly behind the id value.
    const std::string noB2B = R"(, "sequential_loading_enabled": false)";
    // In the third row the interstitial slot holds i1 and d1, the rewarded slot r1 and i1, and the
    // banner is b1. Dropping d1, which belongs to another network, and keeping the repeat gives
    // [i1,r1,i1,b1]; d1 also opts out of sequential loading, yet the opt-out list stays empty. In
    // the fourth row the empty banner id adds nothing, so the list is [a,i1,b].
    const std::vector<Case> cases = {
        {"selective init off",
         R"("max": {"selective_init": false, "android_banner_id": "b1"})",
         {"InitializeSdk none"},
         {"[BFNSDK][Ads][MAX] Disabled sequential loading for adunits: []", "[BFNSDK][Ads][MAX] Selective init disabled"}},
        {"selective init with no max unit and no banner id",
         R"("interstitial_adslots": {"adslots": {"s": {"adunits": [)" + unit("d1", "", "dummy") +
             R"(]}}}, "max": {"selective_init": true})",
         {"InitializeSdk []"},
         {"[BFNSDK][Ads][MAX] Disabled sequential loading for adunits: []",
          "[BFNSDK][Ads][MAX] Selective init adunits: []"}},
        {"a unit in two slots stands twice, the banner id last, other networks left out",
         R"("interstitial_adslots": {"adslots": {"s": {"adunits": [)" + unit("i1") + "," + unit("d1", noB2B, "dummy") +
             R"(]}}}, "rewarded_video_adslots": {"adslots": {"r": {"adunits": [)" + unit("r1") + "," + unit("i1") +
             R"(]}}}, "max": {"selective_init": true, "android_banner_id": "b1"})",
         {"InitializeSdk [i1,r1,i1,b1]"},
         {"[BFNSDK][Ads][MAX] Disabled sequential loading for adunits: []",
          "[BFNSDK][Ads][MAX] Selective init adunits: [i1,r1,i1,b1]"}},
        {"two units opt out of sequential loading",
         R"("interstitial_adslots": {"adslots": {"s": {"adunits": [)" + unit("a", noB2B) + "," + unit("i1") +
             R"(]}}}, "rewarded_video_adslots": {"adslots": {"r": {"adunits": [)" + unit("b", noB2B) +
             R"(]}}}, "max": {"selective_init": true, "android_banner_id": ""})",
         {"SetExtraParameter disable_b2b_ad_unit_ids a,b", "InitializeSdk [a,i1,b]"},
         {"[BFNSDK][Ads][MAX] Disabled sequential loading for adunits: [a,b]",
          "[BFNSDK][Ads][MAX] Selective init adunits: [a,i1,b]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded calls start afresh with the new fake, but the log is shared by the rows and
        // must be emptied before Up writes to it.
        lexiburst::test::TestEnvironment::Log().Clear();
        sdk = std::make_shared<FakeMaxSdk>();
        Up(c.members);
        // Keeps just the two kinds of call that depend on the slots; the full start-up sequence
        // has its own test.
        EXPECT_EQ(sdk->Lines({"SetExtraParameter", "InitializeSdk"}), c.calls);
        Lines log = MaxLines();
        // The Init line is the same in each row, so it is dropped and the tables list only what
        // varies.
        std::erase_if(log, [](const std::string& line) { return line == "[BFNSDK][Ads][MAX] Init"; });
        EXPECT_EQ(log, c.log);
        manager.reset();
        provider.reset();
    }
}

class MAXAdProviderRequestTest : public bfn_test::MaxProviderTest {};

// A floor of -1 means no floor and sets no key, while 0 is a real floor and is sent. The exact
// comparison also requires the parameters to be set before the load call. Interstitials retry
// unless told otherwise, rewarded ads do not, and null settings fall back to the same default, as
// the second row shows.
TEST_F(MAXAdProviderRequestTest, FloorsAndRetriesBecomeExtraParametersBeforeTheLoad) {
    UpAndReady(R"("max": {})");
    struct Case {
        const char* name;
        std::function<void(bfn::MAXAdProvider&)> request;
        Lines calls;
        std::string log;
    };
    // The SDK parameter is the inverse of the setting: "retry_enabled": false becomes
    // "disable_auto_retries true", and the log reports it as "autoretry: False". Each request is
    // held as a function so that interstitial and rewarded rows can share one loop.
    const std::vector<Case> cases = {
        {"no floor sets no floor key; an interstitial retries by default",
         [](bfn::MAXAdProvider& p) { p.RequestInterstitial("i1", -1.0f, Settings("i1")); },
         {"SetInterstitialExtraParameter i1 disable_auto_retries false", "LoadInterstitial i1"},
         "[BFNSDK][Ads][MAX] Request interstitial \"i1\" cpm: -1 autoretry: True"},
        {"a zero floor is set",
         [](bfn::MAXAdProvider& p) { p.RequestInterstitial("i1", 0.0f, nullptr); },
         {"SetInterstitialExtraParameter i1 jC7Fp 0", "SetInterstitialExtraParameter i1 disable_auto_retries false",
          "LoadInterstitial i1"},
         "[BFNSDK][Ads][MAX] Request interstitial \"i1\" cpm: 0 autoretry: True"},
        {"a fractional floor in its shortest form",
         [](bfn::MAXAdProvider& p) { p.RequestInterstitial("i1", 0.5f, Settings("i1")); },
         {"SetInterstitialExtraParameter i1 jC7Fp 0.5", "SetInterstitialExtraParameter i1 disable_auto_retries false",
          "LoadInterstitial i1"},
         "[BFNSDK][Ads][MAX] Request interstitial \"i1\" cpm: 0.5 autoretry: True"},
        {"an interstitial that must not retry",
         [](bfn::MAXAdProvider& p) { p.RequestInterstitial("i1", -1.0f, Settings("i1", R"({"retry_enabled": false})")); },
         {"SetInterstitialExtraParameter i1 disable_auto_retries true", "LoadInterstitial i1"},
         "[BFNSDK][Ads][MAX] Request interstitial \"i1\" cpm: -1 autoretry: False"},
        {"a rewarded ad does not retry by default",
         [](bfn::MAXAdProvider& p) { p.RequestRewardedVideo("r1", 0.5f, Settings("r1")); },
         {"SetRewardedAdExtraParameter r1 jC7Fp 0.5", "SetRewardedAdExtraParameter r1 disable_auto_retries true",
          "LoadRewardedAd r1"},
         "[BFNSDK][Ads][MAX] Request rewarded video \"r1\" cpm: 0.5 autoretry: False"},
        {"a rewarded ad asked to retry",
         [](bfn::MAXAdProvider& p) { p.RequestRewardedVideo("r1", -1.0f, Settings("r1", R"({"retry_enabled": true})")); },
         {"SetRewardedAdExtraParameter r1 disable_auto_retries false", "LoadRewardedAd r1"},
         "[BFNSDK][Ads][MAX] Request rewarded video \"r1\" cpm: -1 autoretry: True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One provider serves all rows, so its calls and log lines are emptied before each
        // request. With no Amazon block configured, the first interstitial request adds no Amazon
        // call to the list.
        sdk->calls->clear();
        lexiburst::test::TestEnvironment::Log().Clear();
        c.request(*provider);
        EXPECT_EQ(*sdk->calls, c.calls);
        EXPECT_EQ(MaxLines(), Lines{c.log});
    }
}

// A single bid is made per provider, by the first interstitial load. The rewarded load before it
// does not use it up, and the later loads of i1 and i2 do not ask again.
TEST_F(MAXAdProviderRequestTest, OnlyTheFirstInterstitialLoadOfTheRunAsksAmazonAfterTheLoad) {
    UpAndReady(R"("max": {}, "amazon": {"android_sdk_key": "key", "android_interstitial_id": "amz-i"})");
    provider->RequestRewardedVideo("r1", -1.0f, nullptr);
    provider->RequestInterstitial("i2", -1.0f, nullptr);
    provider->RequestInterstitial("i1", -1.0f, nullptr);
    provider->RequestInterstitial("i2", -1.0f, nullptr);
    // The filter would match "Amazon.Initialize" too, yet the expected list lacks it, because
    // UpAndReady hands over with the start-up calls already removed. The bid stands after
    // "LoadInterstitial i2", so MAX is not kept waiting for Amazon.
    EXPECT_EQ(sdk->Lines({"Load", "Amazon"}),
              (Lines{"LoadRewardedAd r1", "LoadInterstitial i2", "Amazon.Create interstitial amz-i",
                     "Amazon.LoadAd interstitial amz-i", "LoadInterstitial i1", "LoadInterstitial i2"}));
    ASSERT_EQ(amazonSdk->requests.size(), 1u);
    ASSERT_NE(amazonSdk->requests[0]->adNetworkInfo, nullptr);
    EXPECT_EQ(amazonSdk->requests[0]->adNetworkInfo->Network, bfn::ApsAdNetwork::MAX);

    // The fake answers only when told to, here after all the loads. The response is still stored
    // for i2, the unit whose load made the request.
    amazonSdk->requests[0]->onSuccess(bfn_test::FakeAmazonSdk::Response("bid"));
    ASSERT_EQ(sdk->localExtras.size(), 1u);
    EXPECT_EQ(sdk->localExtras[0].adUnitId, "i2") << "the unit the bid was asked for";
    EXPECT_EQ(sdk->localExtras[0].key, "amazon_ad_response");
    // any_cast throws when the stored type differs, so this also checks that the response reaches
    // MAX as the object Amazon gave, not as a converted value.
    EXPECT_EQ(std::any_cast<bfn_test::FakeAmazonSdk::Answer>(sdk->localExtras[0].value).text, "bid");
}

// Offers SDK callbacks as values, so a table row can list them in the order they are to be raised.
// Each one receives the callbacks record when it is raised instead of holding on to it.
class MAXAdProviderShowTest : public bfn_test::MaxProviderTest {
protected:
    using Raise = std::function<void(bfn::MaxSdkCallbacks&)>;
    // Raised for the unit "x", which is never shown in these tests. A show therefore has to end on
    // the kind of callback alone, without matching the unit id.
    static Raise Hidden(bool rewarded) {
        return [rewarded](bfn::MaxSdkCallbacks& c) {
            (rewarded ? c.Rewarded.OnAdHiddenEvent : c.Interstitial.OnAdHiddenEvent).Raise(std::string("x"), FakeMaxSdk::Info());
        };
    }
    // Carries no ad info, so ending a show after a display failure must not depend on that record
    // being there.
    static Raise DisplayFailed(bool rewarded) {
        return [rewarded](bfn::MaxSdkCallbacks& c) {
            (rewarded ? c.Rewarded.OnAdDisplayFailedEvent : c.Interstitial.OnAdDisplayFailedEvent)
                .Raise(std::string("x"), bfn::MaxSdkErrorInfo{bfn::MaxErrorCode::Unspecified, ""}, std::nullopt);
        };
    }
    // Exists for rewarded ads alone. The name and amount go no further than the provider: the end
    // callback of a show receives just a bool.
    static Raise Reward() {
        return [](bfn::MaxSdkCallbacks& c) {
            c.Rewarded.OnAdReceivedRewardEvent.Raise(std::string("x"), bfn::MaxSdkReward{"coins", 1}, FakeMaxSdk::Info());
        };
    }
};

// Hidden and display failure both end a show, and whichever comes first runs the callback; the
// other then finds nothing left to end. The flag tells whether a reward arrived before that end.
// For example, a display failure followed by hidden gives a single "rewarded False".
TEST_F(MAXAdProviderShowTest, EachShowEndsOnceWithTheRewardFlag) {
    UpAndReady(R"("max": {})");
    struct Case {
        const char* name;
        bool rewarded;
        std::vector<Raise> raises;
        Lines ends;
    };
    // The rows run on one provider, so their order matters: the second row expects False right
    // after a paid show, which proves that the reward flag does not carry over. The last row
    // expects no end at all, since rewarded callbacks must leave an interstitial open.
    const std::vector<Case> cases = {
        {"rewarded: reward then hidden pays", true, {Reward(), Hidden(true)}, {"rewarded True"}},
        {"rewarded: hidden alone does not pay", true, {Hidden(true)}, {"rewarded False"}},
        {"rewarded: a display failure does not pay", true, {DisplayFailed(true)}, {"rewarded False"}},
        {"rewarded: a display failure then hidden ends once", true, {DisplayFailed(true), Hidden(true)}, {"rewarded False"}},
        {"rewarded: a reward before the display failure still pays", true, {Reward(), DisplayFailed(true)}, {"rewarded True"}},
        {"interstitial: hidden ends it", false, {Hidden(false)}, {"interstitial"}},
        {"interstitial: a display failure then hidden ends once", false, {DisplayFailed(false), Hidden(false)},
         {"interstitial"}},
        {"interstitial: the rewarded callbacks do not end it", false, {Hidden(true), DisplayFailed(true)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk->calls->clear();
        Lines ends;
        if (c.rewarded) {
            provider->ShowRewardedVideo("r1", [&](bool paid) { ends.push_back(std::string("rewarded ") + (paid ? "True" : "False")); });
            EXPECT_EQ(*sdk->calls, Lines{"ShowRewardedAd r1"});
        } else {
            provider->ShowInterstitial("i1", [&] { ends.push_back("interstitial"); });
            EXPECT_EQ(*sdk->calls, Lines{"ShowInterstitial i1"});
        }
        for (const Raise& raise : c.raises) raise(sdk->Callbacks());
        EXPECT_EQ(ends, c.ends);
        // Closes whatever the row left open, as the last one does. A callback still held by the
        // provider would refer to this iteration's ends after its destruction. The comparison is
        // already done, so an end added here does not count.
        Hidden(false)(sdk->Callbacks());
        Hidden(true)(sdk->Callbacks());
        EXPECT_FALSE(provider->IsShowingInterstitial());
        EXPECT_FALSE(provider->IsShowingRewardedVideo());
    }
}

// The exception from the listener is caught inside the provider's hidden handler and logged with
// the handler's name and the exception text. It must not skip the end callback, or the caller
// would wait forever and the provider would still count as showing.
TEST_F(MAXAdProviderShowTest, AThrowingListenerIsLoggedAndTheShowStillEnds) {
    UpAndReady(R"("max": {})");
    provider->InterstitialAdHidden.Add([](const bfn::AdInfo&) { throw std::runtime_error("listener broke"); });
    int ends = 0;
    provider->ShowInterstitial("i1", [&] { ++ends; });
    Hidden(false)(sdk->Callbacks());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(provider->IsShowingInterstitial());
    EXPECT_EQ(Logged(LogLevel::Exception), Lines{"[BFNSDK][Ads][MAX] OnInterstitialHiddenEvent failed: listener broke"});
}

// The end callback of i1 starts the show of i2. The provider therefore has to let go of the first
// show before it runs the callback; resetting its state afterwards would wipe out the callback of
// i2, and "second" would never be added.
TEST_F(MAXAdProviderShowTest, AShowStartedFromTheCallbackKeepsItsOwnEnd) {
    UpAndReady(R"("max": {})");
    Lines ends;
    provider->ShowInterstitial("i1", [&] {
        ends.push_back("first");
        provider->ShowInterstitial("i2", [&] { ends.push_back("second"); });
    });
    Hidden(false)(sdk->Callbacks());
    // Still true after the first hidden event, because by now the show of i2 is the open one.
    EXPECT_TRUE(provider->IsShowingInterstitial());
    Hidden(false)(sdk->Callbacks());
    EXPECT_EQ(ends, (Lines{"first", "second"}));
}

// Each SDK callback, raised with and without its records, reaches the
// provider event it feeds.
TEST_F(MAXAdProviderShowTest, CallbacksBecomeProviderEvents) {
    UpAndReady(R"("max": {})");
    Lines heard;
    // Renders an ad event as one line. The name is copied into the listener, as the parameter is
    // gone by the time the event fires. No expected line ends in " auction", so events fed by MAX
    // must leave AuctionId unset.
    const auto ad = [&](std::string what) {
        return [&heard, what](const bfn::AdInfo& a) {
            heard.push_back(what + " " + a.AdUnitId + " " + a.CreativeId + " " + a.NetworkName + " " +
                            engine::FormatInvariant(a.Revenue) + (a.AuctionId ? " auction" : ""));
        };
    };
    // Error lines show the event's message, which the provider builds from the numeric code.
    const auto error = [&](std::string what) {
        return [&heard, what](const bfn::ErrorInfo& e) { heard.push_back(what + " " + e.AdUnit + " " + e.Message); };
    };
    provider->InterstitialAdLoaded.Add(ad("int-loaded"));
    provider->InterstitialAdFailedToLoad.Add(error("int-failed-to-load"));
    provider->InterstitialAdFailedToDisplay.Add(error("int-failed-to-display"));
    provider->InterstitialAdShown.Add(ad("int-shown"));
    provider->InterstitialAdClicked.Add(ad("int-clicked"));
    provider->InterstitialAdHidden.Add(ad("int-hidden"));
    provider->RewardedAdLoaded.Add(ad("rv-loaded"));
    provider->RewardedAdFailedToLoad.Add(error("rv-failed-to-load"));
    provider->RewardedAdFailedToDisplay.Add(error("rv-failed-to-display"));
    provider->RewardedAdShown.Add(ad("rv-shown"));
    provider->RewardedAdClicked.Add(ad("rv-clicked"));
    provider->RewardedAdHidden.Add(ad("rv-hidden"));
    provider->BannerAdLoaded.Add(ad("banner-loaded"));
    provider->BannerAdClicked.Add(ad("banner-clicked"));

    auto& c = sdk->Callbacks();
    const std::optional<std::string> id = "u";
    const std::optional<std::string> none;
    const auto info = FakeMaxSdk::Info("cr", "net", 0.0025);
    // A record without a creative id; it has to come out as "null" while the network and the
    // revenue are kept.
    const auto partial = std::optional<bfn::MaxSdkAdInfo>(bfn::MaxSdkAdInfo{std::nullopt, "net", 0.5});
    // The texts "no fill" and "slow" appear in no expected line. Listeners get the number, "code:
    // 2" or "code: 4", while the log gets the name, NoFill or NetworkTimeout.
    const bfn::MaxSdkErrorInfo noFill{bfn::MaxErrorCode::NoFill, "no fill"};
    const bfn::MaxSdkErrorInfo timeout{bfn::MaxErrorCode::NetworkTimeout, "slow"};
    c.Interstitial.OnAdLoadedEvent.Raise(id, info);
    // With neither id nor record, the texts become "null" and the revenue 0, and the event still
    // has to be raised.
    c.Interstitial.OnAdLoadedEvent.Raise(none, std::nullopt);
    c.Interstitial.OnAdLoadFailedEvent.Raise(id, noFill);
    c.Interstitial.OnAdDisplayFailedEvent.Raise(id, timeout, info);
    // The shown event is fed by the revenue callback; the subscriptions contain no separate
    // display callback.
    c.Interstitial.OnAdRevenuePaidEvent.Raise(id, partial);
    c.Interstitial.OnAdClickedEvent.Raise(id, info);
    c.Interstitial.OnAdHiddenEvent.Raise(id, info);
    c.Rewarded.OnAdLoadedEvent.Raise(id, info);
    c.Rewarded.OnAdLoadFailedEvent.Raise(none, timeout);
    c.Rewarded.OnAdDisplayFailedEvent.Raise(id, noFill, std::nullopt);
    c.Rewarded.OnAdRevenuePaidEvent.Raise(id, info);
    c.Rewarded.OnAdClickedEvent.Raise(id, info);
    // Feeds no provider event, and no show is open to be paid, so nothing is heard.
    c.Rewarded.OnAdReceivedRewardEvent.Raise(id, bfn::MaxSdkReward{"coins", 5}, info);
    c.Rewarded.OnAdHiddenEvent.Raise(id, info);
    c.Banner.OnAdLoadedEvent.Raise(id, info);
    // A failed banner load leaves no trace in either list: no event and no MAX log line.
    c.Banner.OnAdLoadFailedEvent.Raise(id, noFill);
    c.Banner.OnAdClickedEvent.Raise(id, info);
    // Seventeen callbacks give fifteen lines, in the order raised; the reward and the failed
    // banner load are the two without one.
    EXPECT_EQ(heard, (Lines{"int-loaded u cr net 0.0025", "int-loaded null null null 0", "int-failed-to-load u code: 2",
                            "int-failed-to-display u code: 4", "int-shown u null net 0.5", "int-clicked u cr net 0.0025",
                            "int-hidden u cr net 0.0025", "rv-loaded u cr net 0.0025", "rv-failed-to-load null code: 4",
                            "rv-failed-to-display u code: 2", "rv-shown u cr net 0.0025", "rv-clicked u cr net 0.0025",
                            "rv-hidden u cr net 0.0025", "banner-loaded u cr net 0.0025",
                            "banner-clicked u cr net 0.0025"}));
    // Just loads and failures of full-screen ads are logged. Clicks, revenue, hidden and banner
    // callbacks stay silent.
    EXPECT_EQ(MaxLines(), (Lines{"[BFNSDK][Ads][MAX] Loaded interstitial \"u\"",
                                 "[BFNSDK][Ads][MAX] Loaded interstitial \"null\"",
                                 "[BFNSDK][Ads][MAX] Failed to load interstitial \"u\". Error code NoFill",
                                 "[BFNSDK][Ads][MAX] Failed to display interstitial \"u\". Error code NetworkTimeout",
                                 "[BFNSDK][Ads][MAX] Loaded rewarded video \"u\"",
                                 "[BFNSDK][Ads][MAX] Failed to load rewarded video \"null\". Error code NetworkTimeout",
                                 "[BFNSDK][Ads][MAX] Failed to display rewarded video \"u\". Error code NoFill"}));
    // Needed because a handler that failed on a missing record would be caught and logged instead
    // of stopping the test.
    EXPECT_TRUE(Logged(LogLevel::Exception).empty());
}

class MAXAdProviderBannerTest : public bfn_test::MaxProviderTest {
protected:
    // Two Amazon slots for one MAX banner: amz-b serves the 320x50 size and amz-l the 728x90 size.
    const std::string members = R"("max": {"android_banner_id": "b1"},
        "amazon": {"android_sdk_key": "key", "android_banner_id": "amz-b", "android_leaderboard_id": "amz-l"})";
    // Lists the calls of one banner creation, with position as the number passed to the SDK: 1 for
    // top, 7 for bottom. The floor is set before CreateBanner, and the tablet question before the
    // Amazon request, whose size depends on it. An empty floor leaves out its key. ShowBanner is
    // not included, because a banner that already exists is shown without being created.
    static Lines Created(const std::string& position, const std::string& amazon, const std::string& floor = "0.5") {
        Lines lines;
        if (!floor.empty()) lines.push_back("SetBannerExtraParameter b1 jC7Fp " + floor);
        lines.insert(lines.end(), {"CreateBanner b1 " + position, "IsTablet", "Amazon.Create banner " + amazon,
                                   "Amazon.LoadAd banner " + amazon});
        return lines;
    }
};

TEST_F(MAXAdProviderBannerTest, ReCreatedOnlyOnAChangeOfPositionOrFloor) {
    UpAndReady(members);
    struct Step {
        const char* name;
        bfn::BannerPosition position;
        float floor;
        Lines calls;
    };
    Lines first = Created("1", "320x50 amz-b");
    first.push_back("ShowBanner b1");
    Lines moved = {"DestroyBanner b1"};
    for (const auto& line : Created("7", "320x50 amz-b")) moved.push_back(line);
    moved.push_back("ShowBanner b1");
    // Each step builds on the banner left by the one before. In the third, 0.50005 differs from
    // 0.5 by 0.00005, which counts as the same floor, so the banner and its Amazon request are
    // kept.
    const std::vector<Step> steps = {
        {"the first show creates it at the top", bfn::BannerPosition::Top, 0.5f, first},
        {"the same show again only shows", bfn::BannerPosition::Top, 0.5f, {"ShowBanner b1"}},
        {"a floor within the tolerance only shows", bfn::BannerPosition::Top, 0.50005f, {"ShowBanner b1"}},
        {"the bottom destroys and creates it again", bfn::BannerPosition::Bottom, 0.5f, moved},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        sdk->calls->clear();
        provider->ShowBanner(step.position, step.floor);
        EXPECT_EQ(*sdk->calls, step.calls);
    }
    EXPECT_EQ(amazonSdk->requests.size(), 2u) << "a new Amazon banner request per creation";
    EXPECT_EQ(provider->Amazon()->BannerAdRequest(), amazonSdk->requests.back()) << "the last one is kept";
    EXPECT_EQ(provider->BannerCreatedForPosition(), bfn::BannerPosition::Bottom);

    // A refused bid is passed on as well: the error object becomes a local extra of b1 under its
    // own key. The request of the first creation is never answered, hence the single entry.
    amazonSdk->requests.back()->onFailedWithError(bfn_test::FakeAmazonSdk::Error("no bid"));
    ASSERT_EQ(sdk->localExtras.size(), 1u);
    EXPECT_EQ(sdk->Lines({"SetBannerLocalExtraParameter"}), Lines{"SetBannerLocalExtraParameter b1 amazon_ad_error"});

    sdk->calls->clear();
    provider->HideBanner();
    EXPECT_EQ(*sdk->calls, Lines{"HideBanner b1"}) << "hidden, not destroyed";
}

// Covers what a single show and hide send for different devices, floors and configurations. The
// last three rows must reach neither SDK, whether the cause is a missing init or a missing or
// empty banner id.
TEST_F(MAXAdProviderBannerTest, EdgeCases) {
    struct Case {
        const char* name;
        std::string members;
        bool tablet;
        bool initialised;
        float floor;
        Lines calls;
    };
    Lines tablet = Created("1", "728x90 amz-l");
    tablet.push_back("ShowBanner b1");
    Lines noFloor = Created("1", "320x50 amz-b", "");
    noFloor.push_back("ShowBanner b1");
    const std::vector<Case> cases = {
        {"a tablet bids on the leaderboard slot", members, true, true, 0.5f, tablet},
        {"no floor sets no floor key", members, false, true, -1.0f, noFloor},
        {"before the SDK is up nothing happens", members, false, false, 0.5f, {}},
        {"without a banner id nothing happens", R"("max": {})", false, true, 0.5f, {}},
        {"an empty banner id does nothing", R"("max": {"android_banner_id": ""})", false, true, 0.5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk = std::make_shared<FakeMaxSdk>();
        amazonSdk = std::make_shared<bfn_test::FakeAmazonSdk>();
        amazonSdk->calls = sdk->calls;
        sdk->tablet = c.tablet;
        // UpAndReady raises the SDK's init event and drops the start-up calls. The other branch
        // stops before that event, so it has to empty the list itself.
        if (c.initialised) {
            UpAndReady(c.members);
        } else {
            Up(c.members);
            sdk->calls->clear();
        }
        provider->ShowBanner(bfn::BannerPosition::Top, c.floor);
        // Called in each row, but expected only where a banner was shown, so hiding without one
        // must not reach the SDK.
        provider->HideBanner();
        Lines expected = c.calls;
        if (!expected.empty()) expected.push_back("HideBanner b1");
        EXPECT_EQ(*sdk->calls, expected);
        manager.reset();
        provider.reset();
    }
}

// The device is asked on each call instead of once: flipping the fake's tablet flag after start-up
// changes the answer from Banner to BigBanner. The second question and the debugger go through the
// manager, which has to pass them on.
TEST_F(MAXAdProviderBannerTest, TheTypeFollowsTheDeviceAndTheDebuggerOpens) {
    UpAndReady(members);
    EXPECT_EQ(provider->GetBannerType(), bfn::BannerType::Banner);
    sdk->tablet = true;
    EXPECT_EQ(manager->GetBannerType(), bfn::BannerType::BigBanner);
    sdk->calls->clear();
    manager->ShowMediationDebugger();
    EXPECT_EQ(*sdk->calls, Lines{"ShowMediationDebugger"});
}

class MAXAdProviderExpiryTest : public bfn_test::MaxProviderTest {};

// The SDK is asked about readiness only for a unit that believes it is loaded. When the answer is
// no, the unit's loaded flag is cleared and the expired event is raised with its id.
TEST_F(MAXAdProviderExpiryTest, ALoadedUnitTheSdkCallsNotReadyExpires) {
    UpAndReady(R"("max": {})");
    struct Case {
        const char* name;
        bool rewarded;
        bool loaded;
        bool ready;
        Lines calls;
        bool loadedAfter;
        Lines expired;
    };
    const std::vector<Case> cases = {
        {"loaded and ready: nothing changes", false, true, true, {"IsInterstitialReady u"}, true, {}},
        {"loaded and not ready: expired", false, true, false, {"IsInterstitialReady u"}, false, {"int u"}},
        {"not loaded: the SDK is not asked", false, false, false, {}, false, {}},
        {"rewarded, loaded and ready: nothing changes", true, true, true, {"IsRewardedAdReady u"}, true, {}},
        {"rewarded, loaded and not ready: expired", true, true, false, {"IsRewardedAdReady u"}, false, {"rv u"}},
    };
    // Declared outside the loop because the two listeners stay on the provider and refer to it for
    // all rows.
    Lines expired;
    provider->InterstitialAdExpired.Add([&](const std::string& id) { expired.push_back("int " + id); });
    provider->RewardedAdExpired.Add([&](const std::string& id) { expired.push_back("rv " + id); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk->calls->clear();
        expired.clear();
        sdk->ready = c.ready ? std::set<std::string>{"u"} : std::set<std::string>{};
        // A new stub for each row, since an expiry changes its loaded flag.
        bfn_test::StubAdUnit unit(bfn::AdInfo::Empty("u"));
        unit.loaded = c.loaded;
        if (c.rewarded) {
            provider->CheckIfRewardedVideoExpired("u", unit);
        } else {
            provider->CheckIfInterstitialExpired("u", unit);
        }
        EXPECT_EQ(*sdk->calls, c.calls);
        EXPECT_EQ(unit.loaded, c.loadedAfter);
        EXPECT_EQ(expired, c.expired);
    }
}

class MAXAdProviderEndToEndTest : public bfn_test::MaxProviderTest {};

// Follows one interstitial through the manager: request, load, show, revenue, hidden. WasShown is
// true as soon as ShowInterstitial returns, whereas the task completes only after the hidden
// callback.
TEST_F(MAXAdProviderEndToEndTest, TheManagerLoadsShowsAndEndsAnInterstitialThroughMax) {
    UpAndReady(R"("placements": {"p": {"interstitial_probability": 1}},
        "interstitial_adslots": {"adslots": {"s": {"adunits": [{"adunit": {"mediation": "max", "android_adunit_id": "i1"}}]}}},
        "max": {})");
    manager->RequestInterstitial();
    ASSERT_TRUE(StepUntil([&] { return !sdk->Lines({"LoadInterstitial"}).empty(); }, 10));
    EXPECT_EQ(sdk->Lines({"LoadInterstitial"}), Lines{"LoadInterstitial i1"});
    sdk->Callbacks().Interstitial.OnAdLoadedEvent.Raise(std::string("i1"), FakeMaxSdk::Info("cr", "net", 0.002));
    // The loaded event alone is not enough to keep the ad: a readiness check would expire a unit
    // that the SDK does not call ready.
    sdk->ready.insert("i1");
    ASSERT_TRUE(manager->HasCachedInterstitial());

    bfn::AdShowResult shown = manager->ShowInterstitial("p");
    ASSERT_TRUE(shown.WasShown);
    EXPECT_EQ(shown.AdInfo->AdUnitId, "i1");
    EXPECT_EQ(sdk->Lines({"ShowInterstitial"}), Lines{"ShowInterstitial i1"});
    EXPECT_TRUE(manager->IsShowingAd());
    // Revenue marks the ad as shown but must not finish the show, so the task is still open on the
    // next line. Revenue and hidden together count as one impression.
    sdk->Callbacks().Interstitial.OnAdRevenuePaidEvent.Raise(std::string("i1"), FakeMaxSdk::Info("cr", "net", 0.002));
    EXPECT_FALSE(shown.Task.IsCompleted());
    sdk->Callbacks().Interstitial.OnAdHiddenEvent.Raise(std::string("i1"), FakeMaxSdk::Info("cr", "net", 0.002));
    ASSERT_TRUE(StepUntil([&] { return shown.Task.IsCompleted(); }, 10));
    EXPECT_TRUE(shown.Task.GetResult());
    EXPECT_FALSE(manager->IsShowingAd());
    EXPECT_EQ(manager->Stats().InterstitialImpressionLifetimeCount(), 1);
    EXPECT_TRUE(Logged(LogLevel::Exception).empty());
}

}  // namespace

namespace {

class MAXAdProviderFactoryTest : public bfn_test::MaxProviderTest {};

TEST_F(MAXAdProviderFactoryTest, TheDefaultNameMakesTheMaxProvider) {
    // The configuration names no provider. It is set before the manager is built and loaded by
    // Init before the factory is asked to create one.
    proxy->remoteConfig->config = bfn_test::MaxConfig("");
    bfn::AdManager adManager(proxy);
    adManager.ConfigManager().Init();
    const auto made = adManager.AdProviderFactory()->Create();
    // The cast gives null for a missing provider as well as for one of another type, so one check
    // covers both.
    EXPECT_NE(std::dynamic_pointer_cast<bfn::MAXAdProvider>(made), nullptr);
}

}  // namespace
