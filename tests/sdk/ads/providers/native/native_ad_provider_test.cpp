/*
 * Drives the InMobi provider, and through it the native provider base, over a fake plug-in class,
 * from initialisation to requests, messages and shows. A test registers the plug-in first, because
 * Init looks for the class, then brings the provider up and, where it checks events, calls Record
 * to turn them into text. Messages come back on two paths, the plug-in's receiver object and an
 * engine message, and the parameterised test holds both to the same results. Frames are stepped by
 * hand, since held requests and incoming messages are dealt with as frames pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/providers/bidmachine/bidmachine_ad_provider.h"
#include "sdk/ads/providers/inmobi/inmobi_ad_provider.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/providers/native/native_plugin_fakes.h"
#include "tests/support/engine_test.h"

namespace {

using bfn_test::FakeNativePlugin;
using engine::LogLevel;

// FormatInvariant keeps the revenue text independent of the locale. As the cases below show, a
// missing creative reads as "null" and a missing revenue as -1.
std::string Describe(const bfn::AdInfo& info) {
    return info.AdUnitId + " " + info.NetworkName + " " + info.CreativeId + " " + engine::FormatInvariant(info.Revenue);
}

class NativeAdProviderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info); }

    // A provider over the fake plug-in, initialised.
    void Bring(bfn::NativeAdProvider& target) {
        // A failed ASSERT leaves this helper but not the test that called it. Success is checked
        // apart from completion, because a faulted task counts as completed too.
        auto init = target.Init(manager);
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }

    // Every event the provider raises, as text, and the show callbacks run.
    void Record() {
        // The subscriptions are kept because dropping one ends the listening; a later test clears
        // the vector for just that purpose.
        subscriptions.push_back(provider.InterstitialAdLoaded.Add([this](const bfn::AdInfo& i) { events.push_back("loaded " + Describe(i)); }));
        subscriptions.push_back(provider.InterstitialAdShown.Add([this](const bfn::AdInfo& i) { events.push_back("shown " + Describe(i)); }));
        subscriptions.push_back(provider.InterstitialAdClicked.Add([this](const bfn::AdInfo& i) { events.push_back("clicked " + Describe(i)); }));
        subscriptions.push_back(provider.InterstitialAdHidden.Add([this](const bfn::AdInfo& i) { events.push_back("hidden " + Describe(i)); }));
        subscriptions.push_back(provider.InterstitialAdFailedToLoad.Add([this](const bfn::ErrorInfo& e) { events.push_back("failed to load " + e.AdUnit + " " + e.Message); }));
        subscriptions.push_back(provider.InterstitialAdFailedToDisplay.Add([this](const bfn::ErrorInfo& e) { events.push_back("failed to display " + e.AdUnit + " " + e.Message); }));
        subscriptions.push_back(provider.InterstitialAdExpired.Add([this](const std::string& id) { events.push_back("expired " + id); }));
    }

    std::vector<std::string> InMobiLines(LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& entry : log().Entries())
            if (entry.level == level && entry.message.rfind("[BFNSDK][Ads][InMobi]", 0) == 0) lines.push_back(entry.message);
        return lines;
    }
    lexiburst::test::LogCapture& log() const { return lexiburst::test::TestEnvironment::Log(); }

    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    // Built from proxy, so it must stay declared after it; members are initialised in the order of
    // declaration.
    bfn::AdManager manager{proxy};
    bfn::InMobiAdProvider provider;
    std::vector<std::string> events;
    // Declared last and so destroyed first: the handlers are gone before the events vector they
    // write to and the provider they listen to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(NativeAdProviderTest, ARequestBeforeTheSdkIsUpIsHeldAndSentOnceItIs) {
    auto plugin = FakeNativePlugin::Register(bfn::InMobiAdProvider::PluginClassName);
    // Three false answers and then a true one make the four polls counted below, and the three
    // waits of 0.1 give the "0.3 seconds" in the log.
    plugin->notInitializedAnswers = 3;
    Bring(provider);
    EXPECT_EQ(plugin->configuredNames, std::vector<std::string>{"BrightfenInMobiAdProviderCallbacks"});
    ASSERT_NE(plugin->receiver, nullptr);
    EXPECT_EQ(plugin->receiver->ClassName(), "com.brightfen.adprovider.AdProvider$CallbackReceiver");
    EXPECT_TRUE(plugin->receiver->HasMethod("Notify"));
    EXPECT_EQ(plugin->isInitializedCalls, 0) << "Init waits for nothing";
    // Initialized tells that the plug-in object was made and configured. The network SDK behind it
    // has not been asked yet, which is why a request can still be held.
    EXPECT_TRUE(provider.Initialized());

    provider.SetTestMode(true);
    provider.RequestInterstitial("unit-a", 1.5f, nullptr);
    StepFrames(2, 0.1);
    EXPECT_TRUE(plugin->unitCalls.empty()) << "held while the SDK starts";
    StepFrames(2, 0.1);
    // The floor is passed as a float and test mode as a boolean, and the fake writes the kinds as
    // well because a plug-in method depends on them. Six decimals come from std::to_string.
    EXPECT_EQ(plugin->unitCalls, std::vector<std::string>{"unit-a requestWithCpmFloor float:1.500000 boolean:true"});
    EXPECT_EQ(plugin->isInitializedCalls, 4);
    EXPECT_EQ(InMobiLines(LogLevel::Info), (std::vector<std::string>{
                                               "[BFNSDK][Ads][InMobi] Not yet initialized. Ad request will be paused.",
                                               "[BFNSDK][Ads][InMobi] Initialized after: 0.3 seconds",
                                           }));

    // Up now: the next request goes at once, on the unit object already held.
    provider.SetTestMode(false);
    // No frame is stepped between these requests and the checks, so both must reach the plug-in
    // within the call itself.
    provider.RequestInterstitial("unit-a", 0.25f, nullptr);
    provider.RequestInterstitial("unit-b", 0.0f, nullptr);
    EXPECT_EQ(plugin->unitCalls.size(), 3u);
    EXPECT_EQ(plugin->unitCalls[1], "unit-a requestWithCpmFloor float:0.250000 boolean:false");
    // unit-a was requested twice but looked up once, so its unit object is reused. unit-b needed a
    // lookup of its own.
    EXPECT_EQ(plugin->unitLookups, (std::map<std::string, int>{{"unit-a", 1}, {"unit-b", 1}}));
    EXPECT_EQ(InMobiLines(LogLevel::Info).size(), 2u) << "no wait, no line";
}

TEST_F(NativeAdProviderTest, ARequestThatThrowsIsOnlyLogged) {
    auto plugin = FakeNativePlugin::Register(bfn::InMobiAdProvider::PluginClassName);
    // The plug-in answers null for the unit object, so the request fails inside the provider. The
    // failure ends in the log and raises no failed-to-load event, so a listener hears nothing of
    // it.
    plugin->noUnits = true;
    Bring(provider);
    Record();
    provider.RequestInterstitial("unit-a", 1.0f, nullptr);
    StepFrame();
    EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception, "[BFNSDK][Ads][InMobi] Ad request: "));
    EXPECT_TRUE(events.empty());
    provider.RequestInterstitial("unit-a", 1.0f, nullptr);
    EXPECT_EQ(plugin->unitLookups["unit-a"], 2) << "a unit object never given is asked for again";
}

TEST_F(NativeAdProviderTest, WithoutItsPluginClassInitFaultsAndTheProviderStaysDown) {
    bfn::BidMachineAdProvider bidMachine;
    // BidMachine's class is registered and InMobi's is not, which gives the availability checks
    // below one network of each kind.
    FakeNativePlugin::Register(bfn::BidMachineAdProvider::PluginClassName);
    auto init = provider.Init(manager);
    StepFrames(2);
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_FALSE(provider.Initialized());
    // A failed Init must give back the plug-in handles it opened on the way.
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);

    // The bring-up leaves such a network out before it is made at all; the
    // others stay.
    EXPECT_EQ(bfn::NativeAdProvider::IfAvailable(std::make_shared<bfn::InMobiAdProvider>()), nullptr);
    EXPECT_NE(bfn::NativeAdProvider::IfAvailable(std::make_shared<bfn::BidMachineAdProvider>()), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Ads] inmobi is not available on this platform"));
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Info, "bidmachine is not available"));
}

// One message, sent on either path, with a show pending.
struct MessageCase {
    const char* name;
    std::vector<std::string> messages;
    std::vector<std::string> events;
    // How many times the callback given to ShowInterstitial is expected to run, which is once for
    // the messages that end a show and zero for the rest.
    int callbacks;
    std::size_t problems;  // errors and exceptions logged
};

// The parameter picks the path: true calls the plug-in's receiver, false sends an engine message.
class NativeAdProviderMessageTest : public NativeAdProviderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NativeAdProviderMessageTest, EachActionRaisesItsEventAndEndsTheShowOnce) {
    const bool throughReceiver = GetParam();
    auto plugin = FakeNativePlugin::Register(bfn::InMobiAdProvider::PluginClassName);
    Bring(provider);
    Record();
    // Ending the show and raising the event are separate results. Two hidden messages give two
    // events but one callback, and a hidden message without its unit id gives no event, one
    // callback and one logged problem. A display failure without an error text still raises its
    // event, with an empty message after the space. An unknown action is passed over without a
    // problem, while a message without any action counts as one.
    const std::vector<MessageCase> cases = {
        {"loaded without creative and revenue",
         {R"({"action":"OnInterstitialLoadedEvent","adunit_id":"a","network_name":"inmobi"})"},
         {"loaded a inmobi null -1"}, 0, 0},
        {"loaded with a null creative",
         {R"({"action":"OnInterstitialLoadedEvent","adunit_id":"a","network_name":"n","creative_id":null,"revenue":0.25})"},
         {"loaded a n null 0.25"}, 0, 0},
        {"load failed", {R"({"action":"OnInterstitialLoadFailedEvent","adunit_id":"a","error_message":"no fill"})"},
         {"failed to load a no fill"}, 0, 0},
        {"revenue paid is the impression",
         {R"({"action":"OnInterstitialAdRevenuePaidEvent","adunit_id":"a","network_name":"n","creative_id":"c","revenue":0.002})"},
         {"shown a n c 0.002"}, 0, 0},
        {"clicked does not end the show",
         {R"({"action":"OnInterstitialAdClickedEvent","adunit_id":"a","network_name":"n"})"}, {"clicked a n null -1"}, 0, 0},
        {"hidden twice ends the show once",
         {R"({"action":"OnInterstitialAdHiddenEvent","adunit_id":"a","network_name":"n"})",
          R"({"action":"OnInterstitialAdHiddenEvent","adunit_id":"a","network_name":"n"})"},
         {"hidden a n null -1", "hidden a n null -1"}, 1, 0},
        {"hidden that cannot be read still ends the show",
         {R"({"action":"OnInterstitialAdHiddenEvent","network_name":"n"})"}, {}, 1, 1},
        {"display failed", {R"({"action":"OnInterstitialAdFailedToDisplayEvent","adunit_id":"a"})"},
         {"failed to display a "}, 1, 0},
        {"expired reads adUnitId", {R"({"action":"OnInterstitialAdExpiredEvent","adUnitId":"x","adunit_id":"y"})"},
         {"expired x"}, 0, 0},
        {"an unknown action", {R"({"action":"OnBannerAdLoadedEvent","adunit_id":"a"})"}, {}, 0, 0},
        {"not an object", {"[1,2]"}, {}, 0, 1},
        {"no action", {"{}"}, {}, 0, 1},
        {"not JSON", {"OnInterstitialLoadedEvent"}, {}, 0, 1},
        {"a required field missing", {R"({"action":"OnInterstitialLoadedEvent","adunit_id":"a"})"}, {}, 0, 1},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        log().Clear();
        int callbacks = 0;
        // Each case starts a show, so that there is a callback for the message to end. The
        // receiver path needs it too: until a native provider has shown, its messages go nowhere.
        provider.ShowInterstitial("a", [&] { ++callbacks; });
        for (const std::string& message : c.messages) {
            if (throughReceiver) {
                // The receiver is called from another thread, as a plug-in may do. The join makes
                // sure that the message is handed over before the next frame is stepped.
                std::thread plugInThread([&] { plugin->receiver->Call("Notify", {message}); });
                plugInThread.join();
            } else {
                // The object name must be the one the provider gave to configure, which the first
                // test pins.
                engine::PlatformMessages::Send("BrightfenInMobiAdProviderCallbacks", "MessageFromNative", message);
            }
            StepFrame();
        }
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(log().Count(LogLevel::Error) + log().Count(LogLevel::Exception), c.problems);
    }
}

// The generator names the two runs by path, so a failure reads as Receiver or EngineMessage and
// not as an index.
INSTANTIATE_TEST_SUITE_P(NativeAdProvider, NativeAdProviderMessageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Receiver" : "EngineMessage"; });

TEST_F(NativeAdProviderTest, AReceiverMessageBeforeAnyShowAndAnUnheardEventReadNothing) {
    auto plugin = FakeNativePlugin::Register(bfn::InMobiAdProvider::PluginClassName);
    Bring(provider);
    Record();
    // The message is well formed and has a listener, so the missing show is what keeps it from
    // becoming an event.
    plugin->receiver->Call("Notify", {std::string(R"({"action":"OnInterstitialLoadedEvent","adunit_id":"a","network_name":"n"})")});
    StepFrame();
    EXPECT_TRUE(events.empty()) << "no native provider has shown yet";

    // Nobody listens: the broken message is not even read.
    subscriptions.clear();
    // This message lacks required fields, and the cases above log a problem for such a one when
    // somebody listens. Zero problems here therefore shows that it was never parsed.
    engine::PlatformMessages::Send("BrightfenInMobiAdProviderCallbacks", "MessageFromNative",
                                   R"({"action":"OnInterstitialLoadedEvent"})");
    StepFrame();
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(NativeAdProviderTest, VerboseLoggingShowsEachMessageAndAFailedShowStillEnds) {
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    auto plugin = FakeNativePlugin::Register(bfn::InMobiAdProvider::PluginClassName);
    Bring(provider);
    Record();
    const std::string message = R"({"action":"OnInterstitialAdClickedEvent","adunit_id":"a","network_name":"n"})";
    // This path needs no earlier show, unlike the receiver's.
    engine::PlatformMessages::Send("BrightfenInMobiAdProviderCallbacks", "MessageFromNative", message);
    StepFrame();
    // At the Verbose setting the raw message is logged in quotes, and it reaches the engine's log
    // as an Info entry.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Ads][InMobi] MessageFromNative \"" + message + "\""));

    // The fake's show now throws. The provider turns that into a failed-to-display event that
    // carries the exception's text, and runs the callback before ShowInterstitial returns, since
    // no frame is stepped in between.
    plugin->showThrows = true;
    int callbacks = 0;
    provider.ShowInterstitial("a", [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events.back(), "failed to display a the plug-in cannot show");
    // The provider stays registered as the one showing even though the show failed.
    EXPECT_EQ(bfn::NativeAdProvider::InstanceShowingAnAd(), &provider);
}

}  // namespace
