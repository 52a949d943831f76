/*
 * Provides a fake bidder plug-in and a test base that connects a provider to it and to a loopback
 * auction server. The plug-in's objects share one State with the test, which sets replies in it
 * and reads back what was asked. Plug-in messages reach the provider through its callback object,
 * whether the fake or the test sends them, and the resulting events collect in the fixture's
 * lists. The constructor prepares the environment, Start creates the manager and provider, and
 * TearDown undoes both.
 */
#pragma once

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/platform/desktop_plugins.h"
#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/providers/native/native_ad_provider.h"
#include "sdk/core/platform/command_line.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/core/http_test_fixture.h"

namespace qmv_test {

// A bidder's plug-in: its ad unit objects hand out bidding tokens (as the
// unit's reply says) by a message to the provider's callback object, and
// record what they are asked to load.
struct FakeBidderPlugin {
    // Token and Failure answer with a message. Never returns normally and sends nothing, which
    // leaves the caller waiting, and Throw fails inside the call itself.
    enum class TokenReply { Token, Failure, Never, Throw };

    struct State {
        std::string callbackObject;
        TokenReply defaultReply = TokenReply::Token;
        // Replies for single units; a unit without an entry gets defaultReply.
        std::map<std::string, TokenReply> replies;
        std::string token = "T";
        std::string failure = "boom";
        std::vector<std::string> tokenRequests;
        // "<unit> requestWithBidPayload <payload> <test flag>".
        std::vector<std::string> loads;
    };

    // The lambdas hold the state by shared pointer, so it lives as long as either the registered
    // class or the test needs it. A second construction of the class gives a new object over the
    // same state.
    static std::shared_ptr<State> Register(const std::string& className) {
        auto state = std::make_shared<State>();
        engine::PluginClass definition;
        definition.Constructor([state, className](const engine::PluginArgs&) {
            auto provider = std::make_shared<engine::PluginObject>(className);
            provider->Method("configure", [state](const engine::PluginArgs& args) -> engine::PluginValue {
                // The provider passes its callback object's name here. This must happen before a
                // token is requested, since the messages are addressed to it.
                state->callbackObject = std::get<std::string>(args.at(0));
                return {};
            });
            provider->Method("isInitialized", [](const engine::PluginArgs&) -> engine::PluginValue { return true; });
            provider->Method("getInterstitialAdUnit", [state](const engine::PluginArgs& args) -> engine::PluginValue {
                const std::string id = std::get<std::string>(args.at(0));
                auto unit = std::make_shared<engine::PluginObject>("AdUnit");
                unit->Method("requestBiddingToken", [state, id](const engine::PluginArgs&) -> engine::PluginValue {
                    // Recorded before the reply is chosen, so requests that stay unanswered or
                    // throw are counted too.
                    state->tokenRequests.push_back(id);
                    const auto it = state->replies.find(id);
                    // Looked up on each call, so a test may change replies between two requests.
                    const TokenReply reply = it == state->replies.end() ? state->defaultReply : it->second;
                    engine::Json message = engine::EmptyJsonObject();
                    message["adUnitId"] = id;
                    if (reply == TokenReply::Token) {
                        message["action"] = "OnTokenCollected";
                        message["token"] = state->token;
                    } else if (reply == TokenReply::Failure) {
                        message["action"] = "OnTokenCollectionFailed";
                        message["error"] = state->failure;
                    } else if (reply == TokenReply::Throw) {
                        throw engine::PluginError("the plug-in refused");
                    } else {
                        return {};
                    }
                    // Sent from within requestBiddingToken, before that call returns to the
                    // provider.
                    engine::PlatformMessages::Send(state->callbackObject, "MessageFromNative", engine::DumpJson(message));
                    return {};
                });
                unit->Method("requestWithBidPayload", [state, id](const engine::PluginArgs& callArgs) -> engine::PluginValue {
                    state->loads.push_back(id + " requestWithBidPayload " + std::get<std::string>(callArgs.at(0)) +
                                           (std::get<bool>(callArgs.at(1)) ? " true" : " false"));
                    return {};
                });
                // Showing raises no event by itself; a test sends the plug-in's message with
                // SendMessage.
                unit->Method("show", [](const engine::PluginArgs&) -> engine::PluginValue { return {}; });
                return unit;
            });
            return provider;
        });
        engine::PlatformPlugins::RegisterClass(className, std::move(definition));
        return state;
    }
};

// One header-bidding provider against a loopback auction, with "qmvurl"
// pointing there and the host in debug mode, on the manual clock.
template <typename Provider>
class QmvProviderTest : public http_test::HttpTest {
protected:
    // Version and identifier are static and outlive the test, so the old values are saved before
    // the body overwrites them. The server comes from the base class and proxy has a default
    // initialiser, so both exist when the body uses them.
    QmvProviderTest() : savedVersion(engine::Application::version), savedIdentifier(engine::Application::identifier) {
        engine::Application::version = "2.3.4";
        engine::Application::identifier = "com.example.words";
        SetSdkLogLevel(bfn::LogLevel::Info);
        SetQmvUrl(server.BaseUrl());
        // The qmvurl set above is honoured only in debug mode.
        proxy->debugMode = true;
        proxy->idfa->advertisingId = "A";
    }

    void TearDown() override {
        // The captured log is printed for failed tests only, and before anything is torn down, so
        // it ends with what the test itself caused.
        if (::testing::Test::HasFailure())
            for (const auto& entry : log().Entries()) std::cerr << static_cast<int>(entry.level) << " " << entry.message << "\n";
        // The provider was initialised with a reference to the manager, so it is released first.
        provider.reset();
        manager.reset();
        engine::Application::version = savedVersion;
        engine::Application::identifier = savedIdentifier;
        http_test::HttpTest::TearDown();
    }

    // Replaces the whole command line, so the last call decides.
    void SetQmvUrl(const std::string& url) {
        engine::PlatformPlugins::RegisterClass(bfn::CommandLine::PluginClassName,
                                               engine::DesktopPlugins::CommandLine({"lexiburst", "--qmvurl", url}));
    }

    // Brings the provider up with the ads configuration given (none: every
    // default), its plug-in registered, and records its load events.
    void Start(const std::string& adsConfigJson = "{}") {
        // A temporary provider is made just to ask for its class name. The fake must be registered
        // under that name before Init runs.
        plugin = FakeBidderPlugin::Register(Provider().AndroidClassName());
        // Put in place before the manager exists, because the ConfigManager is initialised right
        // after it.
        proxy->remoteConfig->config = bfn_test::AdsConfigFrom(adsConfigJson);
        manager = std::make_unique<bfn::AdManager>(proxy);
        manager->ConfigManager().Init();
        provider = std::make_shared<Provider>();
        auto init = provider->Init(*manager);
        // Init completes over several frames, so they are stepped here. A failed ASSERT leaves
        // Start only, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.IsCompletedSuccessfully());
        subscriptions.push_back(provider->InterstitialAdLoaded.Add([this](const bfn::AdInfo& info) { loaded.push_back(info); }));
        subscriptions.push_back(provider->InterstitialAdShown.Add([this](const bfn::AdInfo& info) { shown.push_back(info); }));
        subscriptions.push_back(
            provider->InterstitialAdFailedToLoad.Add([this](const bfn::ErrorInfo& error) { failures.push_back(error); }));
    }

    void RouteAuction(lexiburst::test::ScriptedResponse response) {
        server.Route("POST", "/qmv/auction", std::move(response));
    }

    // A message from the plug-in to the provider's callback object.
    void SendMessage(const std::string& json) {
        // Uses the provider's own name for its callback object, so a message can be sent even for
        // a unit the plug-in was never asked about.
        engine::PlatformMessages::Send(provider->CallbackHelperName(), "MessageFromNative", json);
    }

    // Steps frames until the unit has a load failure; the last one.
    std::optional<bfn::ErrorInfo> FailureFor(const std::string& unit) {
        // Searches from the newest failure back. The pointer is looked up again after the wait
        // instead of being kept, since the vector may move its elements when another failure
        // arrives.
        const auto find = [&]() -> const bfn::ErrorInfo* {
            for (auto it = failures.rbegin(); it != failures.rend(); ++it)
                if (it->AdUnit == unit) return &*it;
            return nullptr;
        };
        // A failure recorded earlier for the same unit satisfies this at once, without waiting for
        // a new one.
        if (!FramesUntil([&] { return find() != nullptr; })) return std::nullopt;
        return *find();
    }

    // The bidder request of the last auction the server saw for the unit.
    static std::optional<engine::Json> BidderRequest(const lexiburst::test::LoopbackServer& from, const std::string& unit) {
        const auto requests = from.Requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            const engine::Json body = engine::ParseJson(it->body);
            // The bidder's name is the key and the unit is the tagid of its first imp, as in
            // {"bidder_data":{"x":{"imp":[{"tagid":"u_1"}]}}}. The name is not compared, so this
            // works for any provider.
            for (const auto& [name, bidder] : body.at("bidder_data").items())
                if (bidder.at("imp").at(0).at("tagid") == unit) return bidder;
        }
        return std::nullopt;
    }

    // The bidder request sent for one auction of the unit, which the
    // server's answer makes fail to load.
    engine::Json Auction(const std::string& unit, float floor) {
        // An answer that leads to a load would leave FailureFor waiting in vain, so the route must
        // be one that fails.
        provider->RequestInterstitial(unit, floor, nullptr);
        EXPECT_TRUE(FailureFor(unit));
        return BidderRequest(server, unit).value_or(engine::Json());
    }

    // The last auction body the server saw, and a fixture's text with the
    // two values a test cannot fix (the auction id and the system's own
    // description) filled in from it.
    std::string LastBody() { return LastRequest().body; }
    static std::string ExpectedBody(const std::string& fixture, const std::string& body) {
        std::ifstream file(lexiburst::test::TestEnvironment::SourceDir() / "tests" / "sdk" / "ads" / "providers" / fixture);
        // The extra parentheses keep this from being read as a function declaration. Final
        // newlines are dropped below because the body sent has none.
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        while (!text.empty() && text.back() == '\n') text.pop_back();
        // Takes the first bidder, so the body must hold at least one.
        const engine::Json bidder = engine::ParseJson(body).at("bidder_data").begin().value();
        const auto fill = [&text](const std::string& placeholder, const engine::Json& value) {
            const auto at = text.find(placeholder);
            // The placeholder includes its quotes because DumpJson writes the value with its own:
            // "AUCTION_ID" becomes "1b9d...", not a doubly quoted text. Only the first occurrence
            // is replaced, and a fixture without it stays as it is.
            if (at != std::string::npos) text.replace(at, placeholder.size(), engine::DumpJson(value));
        };
        fill("\"AUCTION_ID\"", bidder.at("id"));
        fill("\"OS_DESCRIPTION\"", bidder.at("device").at("osv"));
        return text;
    }

    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    std::unique_ptr<bfn::AdManager> manager;
    std::shared_ptr<Provider> provider;
    std::shared_ptr<FakeBidderPlugin::State> plugin;
    std::vector<engine::Subscription> subscriptions;
    // These lists grow in order of arrival and are not emptied between requests.
    std::vector<bfn::AdInfo> loaded;
    std::vector<bfn::AdInfo> shown;
    std::vector<bfn::ErrorInfo> failures;

private:
    std::string savedVersion;
    std::string savedIdentifier;
};

}  // namespace qmv_test
