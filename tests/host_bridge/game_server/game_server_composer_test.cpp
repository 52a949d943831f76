#include "host_bridge/game_server/game_server_composer.h"

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/core/logging/logger_factory.h"
#include "tests/host_bridge/game_server/game_server_fakes.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace {

using lexiburst::test::LoopbackServer;
using lexiburst::test::ScriptedResponse;

class FixedNow final : public bfn::IDateTimeProvider {
public:
    engine::DateTime UtcNow() const override { return engine::DateTime::UnixEpoch(); }
};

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
        for (int i = 0; i < 2000 && !condition(); ++i) {
            server.WaitForRequestCount(server.RequestCount() + 1, std::chrono::milliseconds(1));
            StepFrame();
        }
        return condition();
    }
    bool Finish(const engine::Task<>& task) {
        StepWithNetwork([&] { return task.IsCompleted(); });
        return task.IsCompletedSuccessfully();
    }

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
    const std::string key = "k3y-Secret+/=";
    appInfo->runtimeUri = server.BaseUrl() + "/api/v4/";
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
    for (const auto& entry : log().Entries()) {
        EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("tok-9"), std::string::npos) << entry.message;
    }

    // Later starts initialise with the stored token.
    server.Route("POST", "/api/v4/init", ScriptedResponse(200, R"({"settings":{}})", "application/json"));
    ASSERT_TRUE(Finish(gameServer->Connect()));
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(nlohmann::json::parse(server.Requests()[1].body)["token"], "tok-9");
}

TEST_F(GameServerComposerTest, RefusedPortIsRetried) {
    appInfo->token = "t";
    appInfo->runtimeUri = "http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()) + "/api/v4/";
    const auto composer = Compose();
    composer->Initialize();
    ASSERT_TRUE(StepWithNetwork([&] {
        return log().ContainsSubstring(engine::LogLevel::Info, "Failed to connect to Game Server. Attempt: 1 Status code: 0");
    }));
    StepFrames(21, 0.5);
    EXPECT_TRUE(StepWithNetwork([&] {
        return log().ContainsSubstring(engine::LogLevel::Info, "Failed to connect to Game Server. Attempt: 2 Status code: 0");
    }));
}

TEST_F(GameServerComposerTest, WithoutAnAddressNothingIsSentAndConnectCompletes) {
    const auto composer = Compose();
    composer->Initialize();
    const auto connect = composer->GameServer()->Connect();
    EXPECT_TRUE(connect.IsCompletedSuccessfully());
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "no game server configured for the"));
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
