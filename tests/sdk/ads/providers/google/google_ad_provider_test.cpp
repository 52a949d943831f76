/*
 * Drives GoogleAdProvider from both sides: fake plug-in classes record what the provider asks of
 * the platform, and JSON text sent as a platform message plays the native callbacks. The fixture
 * initialises the provider with an AdManager over a fake proxy before each test and keeps raised
 * events as lines of text, so a whole sequence compares in one check. A test calls Register on the
 * fakes if it needs the plug-in and Record if it checks events, and both must come before the
 * calls or messages they are to catch. Leaving either out is itself a case here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/providers/google/google_ad_provider.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::GoogleAdProvider;
using engine::LogLevel;

// Makes one comparable line of an ad. A message without creative_id and revenue ends in "null -1",
// as in "u n null -1", while creative "c" with revenue 0.004 gives "u n c 0.004".
std::string Describe(const bfn::AdInfo& info) {
    return info.AdUnitId + " " + info.NetworkName + " " + info.CreativeId + " " + engine::FormatInvariant(info.Revenue);
}

// Both Google singletons, each recording "<method> <kind>:<value>..." and
// how often "getInstance" was asked.
struct GoogleFakes {
    std::vector<std::string> calls;
    // Counts over both classes together, so two interstitial and two rewarded calls make 4.
    int instances = 0;

    // The registered functions keep a pointer to this object, so it must stay in place for as long
    // as the provider can call the plug-in.
    void Register() {
        for (const char* className : {GoogleAdProvider::InterstitialClassName, GoogleAdProvider::RewardedVideoClassName}) {
            auto singleton = std::make_shared<engine::PluginObject>(className);
            for (const char* method : {"requestInterstitial", "showInterstitial", "requestRewardedVideo", "showRewardedVideo"}) {
                // The captured pointer refers to a string literal, so it stays valid after the
                // loop has ended.
                singleton->Method(method, [this, method](const engine::PluginArgs& args) -> engine::PluginValue {
                    std::string call = method;
                    for (const auto& arg : args) {
                        call += " " + std::string(engine::PluginValueKindName(arg));
                        // Values are added for text and floats; an argument of another kind shows
                        // just its kind. A request for "int-1" at 1.25 becomes
                        // "requestInterstitial string:int-1 float:1.25".
                        if (const auto* s = std::get_if<std::string>(&arg)) call += ":" + *s;
                        if (const auto* f = std::get_if<float>(&arg)) call += ":" + engine::FormatInvariant(*f);
                    }
                    calls.push_back(call);
                    return {};
                });
            }
            engine::PluginClass definition;
            // The lambda shares ownership of the singleton, which keeps it alive after this pass
            // of the loop and hands out the same object on each call.
            definition.StaticMethod("getInstance", [this, singleton](const engine::PluginArgs&) -> engine::PluginValue {
                ++instances;
                return singleton;
            });
            engine::PlatformPlugins::RegisterClass(className, std::move(definition));
        }
    }
};

class GoogleAdProviderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The first test looks for Info lines, so the SDK must log at that level.
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        auto init = provider.Init(manager);
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
        // A task can complete without having succeeded, so success is checked on its own. A fatal
        // failure here keeps the test body from running.
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }

    // Subscribes to all twelve load, display and click events of both ad kinds. Call it once in a
    // test, as a second call would record each event twice.
    void Record() {
        auto add = [this](auto& event, std::string label) {
            using Event = std::remove_reference_t<decltype(event)>;
            // Chosen at compile time, so each event type has to accept just the handler for its
            // own payload: ad events go through Describe, the rest give the ad unit and the error
            // message.
            if constexpr (std::is_same_v<Event, engine::Event<const bfn::AdInfo&>>)
                subscriptions.push_back(event.Add([this, label](const bfn::AdInfo& i) { events.push_back(label + " " + Describe(i)); }));
            else
                subscriptions.push_back(event.Add([this, label](const bfn::ErrorInfo& e) { events.push_back(label + " " + e.AdUnit + " " + e.Message); }));
        };
        add(provider.InterstitialAdLoaded, "int loaded");
        add(provider.InterstitialAdFailedToLoad, "int failed to load");
        add(provider.InterstitialAdFailedToDisplay, "int failed to display");
        add(provider.InterstitialAdHidden, "int hidden");
        add(provider.InterstitialAdShown, "int shown");
        add(provider.InterstitialAdClicked, "int clicked");
        add(provider.RewardedAdLoaded, "rv loaded");
        add(provider.RewardedAdFailedToLoad, "rv failed to load");
        add(provider.RewardedAdFailedToDisplay, "rv failed to display");
        add(provider.RewardedAdHidden, "rv hidden");
        add(provider.RewardedAdShown, "rv shown");
        add(provider.RewardedAdClicked, "rv clicked");
    }

    // The frame step gives the message its chance to be handled before the test looks at events or
    // callbacks.
    void Send(const std::string& message) {
        engine::PlatformMessages::Send(GoogleAdProvider::CallbackObjectName, "MessageFromNative", message);
        StepFrame();
    }

    lexiburst::test::LogCapture& log() const { return lexiburst::test::TestEnvironment::Log(); }

    // Must be declared before the manager, which is built from it.
    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    bfn::AdManager manager{proxy};
    GoogleAdProvider provider;
    GoogleFakes fakes;
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the provider and the events list the handlers
    // write to still exist.
    std::vector<engine::Subscription> subscriptions;
};

// SetUp has initialised the provider before any class is registered, which shows that Init does
// not depend on the plug-in. The handle count is checked after each call and not just at the end,
// so a handle kept from one call to the next would show up at once.
TEST_F(GoogleAdProviderTest, InitAsksThePluginNothingAndEachCallTakesAndReleasesItsSingleton) {
    EXPECT_TRUE(provider.Initialized()) << "up without any plug-in class";
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
    fakes.Register();

    // 1.25 and 0.5 are exact in binary floating point, so the recorded text and the log lines have
    // no rounding digits.
    provider.RequestInterstitial("int-1", 1.25f, nullptr);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
    provider.ShowInterstitial("int-1", nullptr);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
    provider.RequestRewardedVideo("rv-1", 0.5f, nullptr);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
    provider.ShowRewardedVideo("rv-1", nullptr);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
    EXPECT_EQ(fakes.calls, (std::vector<std::string>{
                               "requestInterstitial string:int-1 float:1.25",
                               "showInterstitial string:int-1",
                               "requestRewardedVideo string:rv-1 float:0.5",
                               "showRewardedVideo string:rv-1",
                           }));
    EXPECT_EQ(fakes.instances, 4);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Ads][Google] Request interstitial \"int-1\" cpm: 1.25"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Ads][Google] Request rewarded video \"rv-1\" cpm: 0.5"));
}

// One row of the table: the messages are sent in order while a show of each kind is open, and the
// other fields are what must have happened by then.
struct ActionCase {
    const char* name;
    std::vector<std::string> messages;
    std::vector<std::string> events;
    // How often the callback of the interstitial show ran.
    int interstitialEnds;
    // Each value the callback of the rewarded show received, in order; an empty list means that
    // the show has not ended.
    std::vector<bool> rewardedResults;
};

TEST_F(GoogleAdProviderTest, EveryActionByItsExactName) {
    fakes.Register();
    Record();
    // Has neither creative_id nor revenue, hence the "null -1" in the expected lines.
    const std::string ad = R"("adunit_id":"u","network_name":"n")";
    const std::string error = R"("adunit_id":"u","error_message":"no fill")";
    // Empty fields leave out the comma too, so the reward message is still valid JSON with
    // "action" as its one member.
    auto message = [](const std::string& action, const std::string& fields) {
        return "{\"action\":\"" + action + "\"" + (fields.empty() ? "" : "," + fields) + "}";
    };
    // Events and show callbacks are separate results. Hidden twice raises two events but ends the
    // show once. A reward raises nothing by itself and is remembered until the hidden message,
    // which then passes true instead of false. The two kinds also name a display failure
    // differently, FailedToDisplay for interstitials and DisplayFailed for rewarded ads, so
    // swapping the names must have no effect. An error without error_message gives an empty text,
    // which leaves a trailing space.
    const std::vector<ActionCase> cases = {
        {"interstitial loaded", {message("OnInterstitialLoadedEvent", ad)}, {"int loaded u n null -1"}, 0, {}},
        {"interstitial load failed", {message("OnInterstitialLoadFailedEvent", error)}, {"int failed to load u no fill"}, 0, {}},
        {"interstitial display failed", {message("OnInterstitialAdFailedToDisplayEvent", error)},
         {"int failed to display u no fill"}, 1, {}},
        {"interstitial hidden twice", {message("OnInterstitialAdHiddenEvent", ad), message("OnInterstitialAdHiddenEvent", ad)},
         {"int hidden u n null -1", "int hidden u n null -1"}, 1, {}},
        {"interstitial revenue paid is the impression",
         {message("OnInterstitialAdRevenuePaidEvent", ad + R"(,"creative_id":"c","revenue":0.004)")},
         {"int shown u n c 0.004"}, 0, {}},
        {"interstitial clicked", {message("OnInterstitialAdClickedEvent", ad)}, {"int clicked u n null -1"}, 0, {}},
        {"rewarded loaded", {message("OnRewardedAdLoadedEvent", ad)}, {"rv loaded u n null -1"}, 0, {}},
        {"rewarded load failed", {message("OnRewardedAdLoadFailedEvent", error)}, {"rv failed to load u no fill"}, 0, {}},
        {"rewarded display failed", {message("OnRewardedAdDisplayFailedEvent", "\"adunit_id\":\"u\"")},
         {"rv failed to display u "}, 0, {false}},
        {"rewarded hidden alone", {message("OnRewardedAdHiddenEvent", ad)}, {"rv hidden u n null -1"}, 0, {false}},
        {"reward then hidden", {message("OnRewardedAdReceivedRewardEvent", ""), message("OnRewardedAdHiddenEvent", ad)},
         {"rv hidden u n null -1"}, 0, {true}},
        {"rewarded revenue paid", {message("OnRewardedAdRevenuePaidEvent", ad + R"(,"revenue":2)")}, {"rv shown u n null 2"}, 0, {}},
        {"rewarded clicked does not end the show", {message("OnRewardedAdClickedEvent", ad)}, {"rv clicked u n null -1"}, 0, {}},
        {"the reward alone raises nothing", {message("OnRewardedAdReceivedRewardEvent", "")}, {}, 0, {}},
        // The names of the other kind, and of a banner, are nobody's.
        {"the rewarded name of a display failure for an interstitial",
         {message("OnInterstitialAdDisplayFailedEvent", error)}, {}, 0, {}},
        {"the interstitial name of a display failure for a rewarded",
         {message("OnRewardedAdFailedToDisplayEvent", error)}, {}, 0, {}},
        {"a banner event", {message("OnBannerAdLoadedEvent", ad)}, {}, 0, {}},
        {"a case that differs", {message("onInterstitialLoadedEvent", ad)}, {}, 0, {}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        int interstitialEnds = 0;
        std::vector<bool> rewardedResults;
        // Both shows are opened for each row, so a message that ended the wrong kind would be
        // noticed.
        provider.ShowInterstitial("u", [&] { ++interstitialEnds; });
        provider.ShowRewardedVideo("u", [&](bool rewarded) { rewardedResults.push_back(rewarded); });
        for (const std::string& text : c.messages) Send(text);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(interstitialEnds, c.interstitialEnds);
        EXPECT_EQ(rewardedResults, c.rewardedResults);
    }
    // Covers all rows together: actions that match nothing are passed over without an error or
    // exception entry.
    EXPECT_EQ(log().Count(LogLevel::Exception) + log().Count(LogLevel::Error), 0u);
}

TEST_F(GoogleAdProviderTest, AMessageNobodyListensForIsNotReadAndBrokenOnesAreDropped) {
    Send(R"({"action":"OnInterstitialLoadedEvent"})");
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u) << "no listener, no read of the missing adunit_id";

    // The same message is sent again, now with a listener: the fields are read, and the missing
    // adunit_id becomes a logged exception instead of an event.
    Record();
    Send(R"({"action":"OnInterstitialLoadedEvent"})");
    EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
    Send(R"({"action":"OnInterstitialLoadedEvent","adunit_id":"u","network_name":"n","creative_id":7})");
    EXPECT_EQ(log().Count(LogLevel::Exception), 2u) << "a creative id that is no text";
    // Unlike the numeric creative_id above, a numeric adunit_id does not stop the event. It reads
    // as empty text, hence the two spaces in "int loaded  n null -1".
    Send(R"({"action":"OnInterstitialLoadedEvent","adunit_id":5,"network_name":"n"})");
    EXPECT_EQ(events, std::vector<std::string>{"int loaded  n null -1"}) << "an id that is no text reads as none";

    // An array, an object without an action and an action that is no text: each must log one
    // error, and clearing the log first makes each count stand alone.
    for (const char* broken : {"[1,2]", "{}", R"({"action":3})"}) {
        log().Clear();
        Send(broken);
        EXPECT_EQ(log().Count(LogLevel::Error), 1u) << broken;
    }
    // Still the one event from the numeric adunit_id, so none of the broken messages raised
    // another.
    EXPECT_EQ(events.size(), 1u);
}

// The fakes are left unregistered on purpose. No frame is stepped before the checks, so the
// failures must be reported within the calls themselves.
TEST_F(GoogleAdProviderTest, WithoutThePluginRequestsFailToLoadAndShowsEnd) {
    Record();
    provider.RequestInterstitial("u", 1.0f, nullptr);
    provider.RequestRewardedVideo("r", 1.0f, nullptr);
    ASSERT_EQ(events.size(), 2u);
    // A search from position 0 that must match at 0 is a test for the start of the text; what
    // follows is left open.
    EXPECT_EQ(events[0].rfind("int failed to load u plug-in class not found", 0), 0u) << events[0];
    EXPECT_EQ(events[1].rfind("rv failed to load r plug-in class not found", 0), 0u) << events[1];

    int interstitialEnds = 0;
    std::vector<bool> rewardedResults;
    provider.ShowInterstitial("u", [&] { ++interstitialEnds; });
    provider.ShowRewardedVideo("r", [&](bool rewarded) { rewardedResults.push_back(rewarded); });
    EXPECT_EQ(interstitialEnds, 1);
    EXPECT_EQ(rewardedResults, std::vector<bool>{false});
    // Two failed loads from the requests and two more events from the shows.
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);

    // A late hidden message finds no show to end.
    Send(R"({"action":"OnInterstitialAdHiddenEvent","adunit_id":"u","network_name":"n"})");
    EXPECT_EQ(interstitialEnds, 1);
}

}  // namespace
