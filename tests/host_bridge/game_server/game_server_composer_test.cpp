/*
 * Runs the game-server connection over real HTTP against a loopback server, first as a composer
 * built from fakes and then inside a fully brought-up host. Frames are stepped by hand while short
 * real-time waits let the transfers progress, so game time stays under the tests' control. The
 * server's routes and the app information are set before connecting, since they decide the
 * address, the headers and the answer. Results are read from the requests received, the log, the
 * host's status and the outcomes its events publish.
 */
#include "host_bridge/game_server/game_server_composer.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "host_bridge/host/host_events.h"
#include "host_bridge/host/host_state.h"
#include "sdk/analytics/sinks/host_analytics_proxy.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/host_bridge/game_server/game_server_fakes.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace {

using lexiburst::HostBuilder;
using lexiburst::HostEvents;
using lexiburst::HostState;
using lexiburst::ServerInitialisationType;
using lexiburst::test::LoopbackServer;
using lexiburst::test::ScriptedResponse;

// The time is the same at each call, so nothing derived from the date varies between runs.
class FixedNow final : public bfn::IDateTimeProvider {
public:
    engine::DateTime UtcNow() const override { return engine::DateTime::UnixEpoch(); }
};

// Accepts handlers but keeps none, so no pause, focus or update ever reaches the code under test,
// and connections start only from Initialize, Connect or a retry. A yield instruction completes at
// once with true.
class QuietLifecycle final : public bfn::ILifecycleEvents {
public:
    engine::NewSubscription AddApplicationPauseHandler(bfn::ApplicationPauseEventHandler) override { return {}; }
    void RemoveApplicationPauseHandler(engine::EventToken) override {}
    engine::NewSubscription AddApplicationFocusHandler(bfn::ApplicationFocusEventHandler) override { return {}; }
    void RemoveApplicationFocusHandler(engine::EventToken) override {}
    engine::NewSubscription AddUpdateHandler(bfn::UpdateEventHandler) override { return {}; }
    void RemoveUpdateHandler(engine::EventToken) override {}
    engine::Task<bool> AsyncYieldInstruction(bfn::YieldInstruction) override { return engine::Task<bool>::FromResult(true); }
};

class GameServerComposerTest : public lexiburst::test::EngineTest {
protected:
    // Builds the composer without a host. The clock and the lifecycle stay owned by the fixture,
    // so the composer must not outlive it; the tests keep it in a local variable. They also fill
    // in the address, key and token of appInfo before calling this.
    std::shared_ptr<lexiburst::GameServerComposer> Compose() {
        return std::make_shared<lexiburst::GameServerComposer>(
            *loggerFactory, now, std::make_shared<game_server_test::FakeDevice>(), appInfo,
            std::make_shared<bfn::StartupTimeProvider>(), std::make_shared<game_server_test::FakeSession>(),
            std::make_shared<app_info_test::FakeAdvertisingIdManager>(), remoteConfig, analytics, lifecycle,
            std::make_shared<game_server_test::FakeAttribution>());
    }

    // Steps frames until the condition holds, giving the transfer on the
    // loopback a moment of real time between frames; bounded.
    template <typename Predicate>
    bool StepWithNetwork(Predicate condition) {
        // Waits at most a millisecond for one request more than have arrived so far, then steps a
        // frame whether or not it came. At 60 frames a second the 2000 rounds cover about 33 s of
        // game time, enough for a retry after 10 s.
        for (int i = 0; i < 2000 && !condition(); ++i) {
            server.WaitForRequestCount(server.RequestCount() + 1, std::chrono::milliseconds(1));
            StepFrame();
        }
        // Asks once more, so a condition that came true in the very last frame still counts. The
        // condition is evaluated repeatedly and should have no side effects.
        return condition();
    }
    // False covers both a task that faulted and one that never completed within the bound.
    bool Finish(const engine::Task<>& task) {
        StepWithNetwork([&] { return task.IsCompleted(); });
        return task.IsCompletedSuccessfully();
    }
    // Steps 60 frames a second, with the network's moments, up to the given
    // game time.
    void StepTo(double seconds) {
        // The argument is an absolute game time, not a duration, so StepTo(6.0) does nothing once
        // 6 s have passed. The small margin absorbs rounding from summing many frame lengths,
        // which could otherwise cost an extra frame.
        StepWithNetwork([&] { return engine::Time::time + 1e-9 >= seconds; });
    }

    std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == path ? 1 : 0;
        return count;
    }

    // The install calls' events as uploaded: "http_code count
    // time_from_startup error" each.
    std::vector<std::string> UploadedCalls() const {
        std::vector<std::string> calls;
        // Requests are walked in order of arrival and one upload may carry several events, so the
        // result lists the calls in the order the server received them.
        for (const auto& request : server.Requests()) {
            if (request.path != "/api/v4/events/log") continue;
            const auto upload = nlohmann::json::parse(request.body);
            for (const auto& event : upload.at("events")) {
                // An upload can also hold other events of the host, which are passed over here.
                if (event["name"] != "Install_Init_Call_Completed") continue;
                const auto& payload = event["payload"];
                calls.push_back(payload["http_code"].dump() + " " + payload["count"].dump() + " " +
                                payload["time_from_startup"].dump() + " " + payload["error"].dump());
            }
        }
        return calls;
    }

    // The host's bring-up against the loopback server, with the outcomes
    // it publishes and the game time of each.
    HostBuilder* BringUpHost() {
        // The handlers go in before bring-up, so an outcome published early is not missed. They
        // capture the fixture, which is why TearDown has to remove them.
        onlineToken = HostEvents::OnHostInitialisedOnline.Add([this] { outcomes.push_back("online@" + Now()); });
        offlineToken = HostEvents::OnHostInitialisedOffline.Add([this] { outcomes.push_back("offline@" + Now()); });
        HostBuilder* builder = lexiburst::test::CreateHostBuilder({server.BaseUrl(), "host-key"});
        EXPECT_TRUE(lexiburst::test::BringUp(*builder));
        return builder;
    }
    // Cut to whole seconds, so an outcome at 5.02 s reads as "5" and the expected strings do not
    // depend on the exact frame.
    static std::string Now() { return std::to_string(static_cast<int>(engine::Time::time)); }

    // An upload waits on this, over the app information the session writes.
    static std::shared_ptr<bfn::HostAnalyticsProxy> ProxyOver(HostBuilder& builder) {
        // Only the host's app information and logger are real here. The rest is null, since the
        // proxy is used solely for the task that waits on the token.
        return std::make_shared<bfn::HostAnalyticsProxy>(builder.AppInfoProvider(), nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, *builder.LoggerFactory());
    }

    // The support address the served game settings carry, unlike the
    // packaged ones.
    static constexpr const char* ServedSupportEmail = "help@served.example";
    static std::string InstallAnswer() {
        // Starts from the packaged configuration and changes one address, so the served settings
        // stay complete enough to load and the address alone tells which copy is in use. If the
        // resource is missing, value() throws and the test fails.
        auto settings = nlohmann::ordered_json::parse(engine::Resources::LoadText("RemoteConfig").value());
        settings["game_settings_config"]["legalConfig"]["supportEmail"]["email"] = ServedSupportEmail;
        return nlohmann::ordered_json{{"token", "tok-host"}, {"settings", settings}}.dump();
    }
    // Returns an empty string when the settings fail to load or lack a part on the way to the
    // address. The comparison with the served address then fails plainly instead of a null pointer
    // being followed.
    static std::string SupportEmail(HostBuilder& builder) {
        const auto settings = builder.RemoteConfigDataSourceProvider()->Load<lexiburst::GameSettingsConfigDataModel>();
        if (settings.IsError() || !settings.Result->legalConfig || !settings.Result->legalConfig->supportEmail) return {};
        return settings.Result->legalConfig->supportEmail->email;
    }

    // The host came up with every plug-in it asks for, so nothing to warn
    // of, and its logged requests and answers hide the key and the token.
    void ExpectCleanLog() {
        // A failed connection attempt is logged at Info, so the test whose first answer is a 500
        // can use this check as well.
        for (const auto level : {engine::LogLevel::Warning, engine::LogLevel::Error, engine::LogLevel::Exception}) {
            std::vector<std::string> messages = log().Messages(level);
            EXPECT_EQ(messages.size(), 0u) << (messages.empty() ? "" : messages[0]);
        }
        for (const auto& entry : log().Entries()) {
            EXPECT_EQ(entry.message.find("host-key"), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find("tok-host"), std::string::npos) << entry.message;
        }
    }

    // HostEvents is static and outlives the fixture, so handlers left behind would be called with
    // a dangling this in a later test.
    void TearDown() override {
        HostEvents::OnHostInitialisedOnline.Remove(onlineToken);
        HostEvents::OnHostInitialisedOffline.Remove(offlineToken);
        EngineTest::TearDown();
    }

    std::vector<std::string> outcomes;
    engine::EventToken onlineToken = 0, offlineToken = 0;

    LoopbackServer server;
    // The session's lines are at Info, below the factory's default level.
    std::shared_ptr<bfn::ILoggerFactory> loggerFactory = [] {
        auto factory = std::make_shared<bfn::LoggerFactory>();
        factory->Settings().SetLogLevel(bfn::LogLevel::Info);
        return factory;
    }();
    FixedNow now;
    QuietLifecycle lifecycle;
    std::shared_ptr<game_server_test::FakeAppInfo> appInfo = std::make_shared<game_server_test::FakeAppInfo>();
    std::shared_ptr<app_info_test::FakeRemoteConfigProvider> remoteConfig =
        std::make_shared<app_info_test::FakeRemoteConfigProvider>();
    std::shared_ptr<lexiburst::test::RecordingHostAnalytics> analytics =
        std::make_shared<lexiburst::test::RecordingHostAnalytics>();
};

TEST_F(GameServerComposerTest, FirstStartPostsTheInstallWithItsHeaders) {
    // The symbols in the key would change under URL encoding, so the header check below also shows
    // that it is sent exactly as given.
    const std::string key = "k3y-Secret+/=";
    // The address ends in a slash and the call's name is appended to it, which gives the path
    // /api/v4/install_init.
    appInfo->gameRuntimeUri = server.BaseUrl() + "/api/v4/";
    appInfo->signatureKey = key;
    server.Route("POST", "/api/v4/install_init",
                 ScriptedResponse(200, R"({"token":"tok-9","settings":{"a":1}})", "application/json"));
    const auto composer = Compose();
    const auto gameServer = composer->GameServer();
    ASSERT_NE(gameServer, nullptr);
    ASSERT_TRUE(Finish(gameServer->Connect()));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/api/v4/install_init");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].Header("Signature"), key);
    EXPECT_EQ(requests[0].Header("X-BFN-HOST-VERSION"), "1.6.0-rc.6");
    EXPECT_EQ(requests[0].Header("Authorization"), std::nullopt);
    EXPECT_EQ(appInfo->token, "tok-9");
    // The logger runs at Info here, so the lines about the request and its answer are among those
    // searched for the key and the token.
    for (const auto& entry : log().Entries()) {
        EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("tok-9"), std::string::npos) << entry.message;
    }

    // Later starts initialise with the stored token.
    server.Route("POST", "/api/v4/init", ScriptedResponse(200, R"({"settings":{}})", "application/json"));
    // The same server object connects again. The first answer stored a token in appInfo, so this
    // call goes to init, and the count of 2 shows that no second install was posted.
    ASSERT_TRUE(Finish(gameServer->Connect()));
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(nlohmann::json::parse(server.Requests()[1].body)["token"], "tok-9");
}

TEST_F(GameServerComposerTest, RefusedPortIsRetried) {
    appInfo->token = "t";
    // Nothing listens on this port, so the connection is refused before any HTTP status exists,
    // and the log reports the status as 0.
    appInfo->gameRuntimeUri = "http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()) + "/api/v4/";
    const auto composer = Compose();
    // Initialize alone starts the connection; Connect is not called in this test.
    composer->Initialize();
    ASSERT_TRUE(StepWithNetwork([&] {
        return log().ContainsSubstring(engine::LogLevel::Info, "Failed to connect to Game Server. Attempt: 1 Status code: 0");
    }));
    // 21 frames of 0.5 s make 10.5 s, just past the 10 s wait before the second attempt.
    StepFrames(21, 0.5);
    EXPECT_TRUE(StepWithNetwork([&] {
        return log().ContainsSubstring(engine::LogLevel::Info, "Failed to connect to Game Server. Attempt: 2 Status code: 0");
    }));
}

TEST_F(GameServerComposerTest, WithoutAnAddressNothingIsSentAndConnectCompletes) {
    const auto composer = Compose();
    composer->Initialize();
    const auto connect = composer->GameServer()->Connect();
    // No frame has been stepped since the call, so the task must already be complete when it is
    // returned.
    EXPECT_TRUE(connect.IsCompletedSuccessfully());
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "no game server configured for the"));
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(GameServerComposerTest, TheHostComesOnlineWithTheServedSettings) {
    // The routes have to exist before bring-up, because connecting starts with it and an
    // unanswered first call would delay the online outcome.
    server.Route("POST", "/api/v4/install_init", ScriptedResponse(200, InstallAnswer(), "application/json"));
    server.Route("POST", "/api/v4/events/log", ScriptedResponse(200, "{}", "application/json"));
    HostBuilder* builder = BringUpHost();
    ASSERT_TRUE(StepWithNetwork([] { return HostState::InitialisationStatus == ServerInitialisationType::InitialisedOnline; }));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"online@0"}));
    EXPECT_EQ(SupportEmail(*builder), ServedSupportEmail);
    ASSERT_EQ(RequestsTo("/api/v4/install_init"), 1u);
    // The first request is known to be the install, because uploads are held back until its answer
    // brings a token.
    EXPECT_EQ(server.Requests()[0].Header("Signature"), "host-key");

    // The upload waited for the install's token and now carries it, with
    // the call's event.
    ASSERT_TRUE(StepWithNetwork([&] { return !UploadedCalls().empty(); }));
    // Read as HTTP code 200, first attempt, the start-up time of 1200, and error 0.
    EXPECT_EQ(UploadedCalls(), (std::vector<std::string>{"200 1 1200 0"}));
    for (const auto& request : server.Requests()) {
        if (request.path == "/api/v4/events/log") {
            EXPECT_EQ(nlohmann::json::parse(request.body)["token"], "tok-host");
        }
    }
    // Goes past the 5 s at which a host without an answer reports itself offline. A second entry
    // in the outcomes would mean that the time-out ignored the success.
    StepTo(6.0);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"online@0"})) << "the time-out finds the host online";
    ExpectCleanLog();
}

TEST_F(GameServerComposerTest, AServerErrorLeavesTheHostOfflineUntilTheNextAttemptIsAnswered) {
    server.Route("POST", "/api/v4/install_init", ScriptedResponse(500, "busy"));
    server.Route("POST", "/api/v4/events/log", ScriptedResponse(200, "{}", "application/json"));
    HostBuilder* builder = BringUpHost();
    // Taken before any answer arrives, so the same task can be watched staying open through the
    // failure and completing after the retry.
    const auto initCall = ProxyOver(*builder)->InitCallTask();
    ASSERT_TRUE(StepWithNetwork([&] {
        return log().ContainsSubstring(engine::LogLevel::Info,
                                       "Failed to connect to Game Server. Attempt: 1 Status code: InternalServerError, "
                                       "Response: busy");
    }));
    // Between two events: the offline time-out at 5 s has passed, and the retry due about 10 s
    // after the failure has not begun.
    StepTo(5.5);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"offline@5"}));
    EXPECT_EQ(HostState::InitialisationStatus, ServerInitialisationType::InitialisedOffline);
    EXPECT_FALSE(initCall.IsCompleted()) << "no token yet";
    EXPECT_EQ(RequestsTo("/api/v4/events/log"), 0u) << "the upload waits for the token";
    EXPECT_EQ(RequestsTo("/api/v4/install_init"), 1u);

    // Replaces the 500 answer before the retry is due, so the second attempt is the one that
    // succeeds.
    server.Route("POST", "/api/v4/install_init", ScriptedResponse(200, InstallAnswer(), "application/json"));
    ASSERT_TRUE(StepWithNetwork([] { return HostState::InitialisationStatus == ServerInitialisationType::InitialisedOnline; }));
    // Going offline is not final: the failed attempt near 0 s plus the 10 s wait gives the online
    // outcome at 10.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"offline@5", "online@10"}));
    EXPECT_EQ(RequestsTo("/api/v4/install_init"), 2u);
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Info, "Attempt: 2 Status code"));
    EXPECT_EQ(SupportEmail(*builder), ServedSupportEmail);
    ASSERT_TRUE(StepWithNetwork([&] { return initCall.IsCompleted(); }));
    EXPECT_TRUE(initCall.IsCompletedSuccessfully());
    ASSERT_TRUE(StepWithNetwork([&] { return UploadedCalls().size() == 2; }));
    // The failed call's event is not lost. It waits for the token and is uploaded as attempt 1
    // with code 500, followed by attempt 2 with code 200.
    EXPECT_EQ(UploadedCalls(), (std::vector<std::string>{"500 1 1200 0", "200 2 1200 0"}));
    ExpectCleanLog();
}

}  // namespace
