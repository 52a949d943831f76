/*
 * Tests the connection logic on its own, with a scripted connection in place of HTTP and a clock
 * that moves only as frames are stepped. Connect starts an attempt, the next scripted answer
 * decides whether it succeeds, and a failed attempt is repeated after a growing wait while the
 * caller's task stays open. The effects are read from the recorded paths, the stored token, the
 * configuration handed over, the analytics events and the log. Further tests cover what starts a
 * reconnect: a resume, a focus or a changed attribution.
 */
#include "host_bridge/game_server/game_server.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/host_bridge/game_server/game_server_fakes.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/sdk/core/lifecycle/scripted_lifecycle_events.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::GameServer;

// One scripted answer: a status and body, or a failure to send at all.
struct Answer {
    int status = 200;
    std::string body;
    // When set, the status and body are ignored and the call ends in an exception, as when the
    // server cannot be reached.
    bool throws = false;
};

// A connection that answers from a script and records each call. While
// `hold` is set, calls wait until the test lets them go.
class ScriptedConnection final : public bfn::IHttpConnection {
public:
    engine::Task<bfn::HttpResponse<>> Send(std::string path, std::optional<std::string> data, bfn::HttpMethod,
                                           engine::CancellationToken) override {
        // Recorded before the answer is chosen, so calls that fail or are held count as attempts
        // too.
        paths.push_back(path);
        bodies.push_back(data.value_or(""));
        // Once the script is used up the fallback answers, so a test that queues nothing sees
        // endless 500s and a loop that keeps retrying.
        const Answer answer = answers.empty() ? fallback : answers.front();
        if (!answers.empty()) answers.pop_front();
        // Thrown straight out of Send rather than returned as a faulted task.
        if (answer.throws) throw std::runtime_error("Cannot connect to the server");
        if (hold) {
            // There is room for one held call. Its answer is taken from the script now, so
            // changing the script later does not alter what Release delivers.
            held = std::make_shared<engine::TaskCompletionSource<bfn::HttpResponse<>>>();
            heldAnswer = answer;
            return held->GetTask();
        }
        return engine::Task<bfn::HttpResponse<>>::FromResult(bfn::HttpResponse<>(answer.status, answer.body));
    }

    void Release() {
        // The source is moved out first because completing it may run the waiting code at once,
        // and that code may call Send again and fill held anew. A second Release finds it empty
        // and does nothing.
        auto source = std::move(held);
        if (source) source->SetResult(bfn::HttpResponse<>(heldAnswer.status, heldAnswer.body));
    }

    std::deque<Answer> answers;
    Answer fallback{500, "down"};
    std::vector<std::string> paths;
    std::vector<std::string> bodies;
    bool hold = false;
    std::shared_ptr<engine::TaskCompletionSource<bfn::HttpResponse<>>> held;
    Answer heldAnswer;
};

// Remote configuration that only records what it was handed.
class RecordingRemoteConfig final : public bfn::IRemoteConfigProvider {
public:
    engine::Task<> FetchedConfigAppliedTask() override { return engine::Task<>::CompletedTask(); }
    void Initialize() override {}
    bfn::ConfigRecord GetConfig(const std::type_info&) override { return {}; }
    // Keeps a missing configuration as nullopt, so a test can tell "handed over nothing" from "not
    // called", which leaves the list shorter.
    void HandleFetchedConfig(std::optional<std::string> configJson) override { fetched.push_back(configJson); }
    engine::NewSubscription AddConfigFetchedHandler(ConfigFetchedHandler) override { return {}; }
    void RemoveConfigFetchedHandler(engine::EventToken) override {}
    engine::NewSubscription AddConfigUpdatedHandler(ConfigUpdatedHandler) override { return {}; }
    void RemoveConfigUpdatedHandler(engine::EventToken) override {}
    void ApplyFetchedConfig() override {}
    engine::NewSubscription AddConfigUpdatedForTypeHandler(ConfigUpdatedForTypeHandler) override { return {}; }
    void RemoveConfigUpdatedForTypeHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener>) override {}

    std::vector<std::optional<std::string>> fetched;
};

// UTC now follows the manual clock's real time.
class ClockDateTime final : public bfn::IDateTimeProvider {
public:
    engine::DateTime UtcNow() const override {
        // The offset keeps the clock far from the epoch: 60 s after start it reads the epoch plus
        // 1,000,060 s. Time scale does not affect it, as it follows real time.
        return engine::DateTime::UnixEpoch() +
               std::chrono::duration_cast<engine::DateTime::Ticks>(
                   std::chrono::duration<double>(1'000'000.0 + engine::Time::realtimeSinceStartup()));
    }
};

using lifecycle_test::ScriptedLifecycleEvents;

class GameServerTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Creating the server does not connect it. Each test prepares the token and the answers
        // first and then calls Connect itself.
        server = GameServer::Create(std::make_shared<game_server_test::FixedRequests>(), connection, remoteConfig, appInfo,
                                    analytics, dateTime, nullptr, *loggerFactory, lifecycle, attribution, advertisingId);
    }

    void TearDown() override {
        // Released while the engine is still up, since a retry loop may be waiting on its time.
        server.reset();
        EngineTest::TearDown();
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->events) names.push_back(event->Name);
        return names;
    }

    // Steps frames of `seconds` total, in 0.5 s frames.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 2 + 0.5), 0.5); }

    // The session's lines are at Info, below the factory's default level.
    std::shared_ptr<bfn::ILoggerFactory> loggerFactory = [] {
        auto factory = std::make_shared<bfn::LoggerFactory>();
        factory->Settings().SetLogLevel(bfn::LogLevel::Info);
        return factory;
    }();
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>();
    std::shared_ptr<RecordingRemoteConfig> remoteConfig = std::make_shared<RecordingRemoteConfig>();
    std::shared_ptr<game_server_test::FakeAppInfo> appInfo = std::make_shared<game_server_test::FakeAppInfo>();
    std::shared_ptr<lexiburst::test::RecordingHostAnalytics> analytics =
        std::make_shared<lexiburst::test::RecordingHostAnalytics>();
    ClockDateTime dateTime;
    ScriptedLifecycleEvents lifecycle;
    std::shared_ptr<game_server_test::FakeAttribution> attribution = std::make_shared<game_server_test::FakeAttribution>();
    std::shared_ptr<app_info_test::FakeAdvertisingIdManager> advertisingId =
        std::make_shared<app_info_test::FakeAdvertisingIdManager>();
    std::shared_ptr<GameServer> server;
};

TEST_F(GameServerTest, FirstStartInstallsAndStoresTheAnswer) {
    // The account holds an extra member, which must not keep the answer from being read.
    connection->answers.push_back(
        {200, R"({"token":"tok-1","account":{"id":"a1","extra":7},"update_required":{"force":true},"settings":{"x":1}})"});
    engine::Task<> connect = server->Connect();
    StepFrame();
    // One frame is enough, because the scripted connection and the fixed requests return completed
    // tasks.
    ASSERT_TRUE(connect.IsCompletedSuccessfully());
    EXPECT_EQ(connection->paths, std::vector<std::string>{"install_init"});
    EXPECT_EQ(appInfo->token, "tok-1");
    EXPECT_NE(appInfo->accountInfo, nullptr);
    EXPECT_NE(appInfo->updateRequest, nullptr);
    ASSERT_EQ(remoteConfig->fetched.size(), 1u);
    EXPECT_EQ(remoteConfig->fetched[0], R"({"x":1})");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"Install_Init_Call_Completed"});

    // With a token the next connection initialises instead.
    connection->answers.push_back({200, R"({"settings":null})"});
    engine::Task<> again = server->Connect();
    StepFrame();
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(connection->paths.back(), "init");
    EXPECT_EQ(appInfo->updateRequest, nullptr);  // absent fields overwrite with none
    // A JSON null for the settings is handed on as no configuration, not as the text "null".
    EXPECT_EQ(remoteConfig->fetched.back(), std::nullopt);
    // The token is the exception to absent fields overwriting: this answer had none, and the
    // stored one stays.
    EXPECT_EQ(appInfo->token, "tok-1");
}

// One answer and what must hold after it. Here succeeds means that the Connect task completes, not
// that the server accepted the user: a banned user also ends the loop. A tokenAfter of nullopt
// means that the token was cleared.
struct AnswerCase {
    const char* name;
    Answer answer;
    bool succeeds;
    std::optional<std::string> tokenAfter;  // starting from "old"
    std::optional<std::string> failureLine;  // a log line that must appear
    engine::LogLevel level = engine::LogLevel::Info;
};

TEST_F(GameServerTest, AnswersDecideTheAttempt) {
    // Status alone does not decide. A 200 that is not JSON and an empty 204 both fail, while a 422
    // depends on its code: 2000 and 2020 clear the token, 3002 ends the loop with the token kept,
    // and other codes keep it and retry.
    const std::vector<AnswerCase> cases = {
        {"200 with settings", {200, R"({"settings":{"a":2}})"}, true, "old", std::nullopt},
        {"200 not JSON", {200, "<html>"}, false, "old", "Failed to connect to Game Server. Attempt: 1 Status code: OK"},
        {"204 empty", {204, ""}, false, "old", "Failed to connect to Game Server. Attempt: 1 Status code: NoContent"},
        {"422 token empty", {422, R"({"code":2000})"}, false, std::nullopt,
         "Failed to connect to Game Server. Attempt: 1 Status code: UnprocessableEntity", engine::LogLevel::Error},
        {"422 invalid token", {422, R"({"code":2020})"}, false, std::nullopt,
         "Failed to connect to Game Server. Attempt: 1 Status code: UnprocessableEntity", engine::LogLevel::Error},
        {"422 banned", {422, R"({"code":3002})"}, true, "old", "Failed to connect to Game Server. User is banned."},
        {"422 other", {422, R"({"code":4711})"}, false, "old",
         "Failed to connect to Game Server. Attempt: 1 Status code: UnprocessableEntity", engine::LogLevel::Error},
        {"500", {500, "boom"}, false, "old",
         "Failed to connect to Game Server. Attempt: 1 Status code: InternalServerError, Response: boom"},
        {"no response", {0, "", true}, false, "old",
         "Failed to connect to Game Server. Attempt: 1 Status code: 0, Response: Cannot connect to the server"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        appInfo->token = "old";
        connection->answers = {c.answer};
        connection->paths.clear();
        // A new server for each case starts the attempt count at 1 again, which the expected log
        // lines rely on.
        server = GameServer::Create(std::make_shared<game_server_test::FixedRequests>(), connection, remoteConfig,
                                    appInfo, analytics, dateTime, nullptr, *loggerFactory, lifecycle, attribution,
                                    advertisingId);
        engine::Task<> connect = server->Connect();
        StepFrame();
        EXPECT_EQ(connect.IsCompletedSuccessfully(), c.succeeds);
        EXPECT_EQ(appInfo->token, c.tokenAfter);
        if (c.failureLine) {
            EXPECT_TRUE(log().ContainsSubstring(c.level, *c.failureLine));
        }
        if (!c.succeeds) {
            // The loop goes on: the next attempt comes 10 s later, a fresh
            // install once the token was cleared.
            connection->answers = {{200, "{}"}};
            // 9.5 s is 19 frames, still short of the 10 s wait. The further second brings the
            // total to 10.5 s, so the retry must have happened by then.
            Wait(9.5);
            EXPECT_EQ(connection->paths.size(), 1u);
            Wait(1);
            ASSERT_EQ(connection->paths.size(), 2u);
            // The stored token picks the call: with "old" still there the retry is an init, and
            // without one it is a new install.
            EXPECT_EQ(connection->paths[1], c.tokenAfter ? "init" : "install_init");
            // This is the task from the first Connect; the retry completes it without another call
            // by the caller.
            EXPECT_TRUE(connect.IsCompletedSuccessfully());
        }
        server.reset();
    }
}

TEST_F(GameServerTest, BackoffGrowsToTheCooldown) {
    appInfo->token = "t";
    engine::Task<> connect = server->Connect();
    StepFrame();
    // Waits of 10, 20 ... 110 s, then 120 s for every further attempt.
    std::vector<double> expected;
    // The growth meets the limit at attempt 12, where 10 * 12 is 120. Attempt 13 would wait 130 s
    // and is cut to 120, so it is the one that shows the cap.
    for (int attempt = 1; attempt <= 13; ++attempt) expected.push_back(std::min(10.0 * attempt, 120.0));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const std::size_t before = connection->paths.size();
        // Checks both sides of the wait: half a second early nothing has been sent, and the next
        // single frame brings exactly one attempt.
        Wait(expected[i] - 0.5);
        EXPECT_EQ(connection->paths.size(), before);
        Wait(0.5);
        EXPECT_EQ(connection->paths.size(), before + 1);
    }
    // After 13 failed retries the loop still has not given up, and the caller's task has neither
    // failed nor completed.
    EXPECT_FALSE(connect.IsCompleted());
}

TEST_F(GameServerTest, BackoffRunsOnScaledTime) {
    appInfo->token = "t";
    engine::Task<> connect = server->Connect();
    StepFrame();
    // At double scale a 0.5 s frame advances game time by 1 s. Nine frames reach 9 s and send
    // nothing; the tenth reaches the 10 s wait.
    engine::Time::timeScale = 2.0f;
    Wait(4.5);
    EXPECT_EQ(connection->paths.size(), 1u);
    Wait(0.5);
    EXPECT_EQ(connection->paths.size(), 2u);
    // The scale is static, so it is put back for whatever runs next.
    engine::Time::timeScale = 1.0f;
}

TEST_F(GameServerTest, ConnectJoinsARetryingLoop) {
    appInfo->token = "t";
    engine::Task<> first = server->Connect();
    StepFrame();
    // Called while the first loop waits between attempts, so it must attach to that loop instead
    // of sending a request of its own.
    engine::Task<> second = server->Connect();
    StepFrame();
    EXPECT_EQ(log().Count(engine::LogLevel::Info) > 0, true);
    EXPECT_FALSE(second.IsCompleted());
    connection->answers = {{200, "{}"}};
    Wait(10);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // The failed attempt and its retry. A third path would mean that the second Connect had
    // started a separate attempt.
    EXPECT_EQ(connection->paths.size(), 2u);
    int joins = 0;
    for (const auto& line : log().Messages(engine::LogLevel::Info))
        if (line.find("Connection already in progress. Join the existing connection attempt") != std::string::npos) ++joins;
    // Only the second call joins, so the line appears once; the first call found nothing in
    // progress.
    EXPECT_EQ(joins, 1);
}

TEST_F(GameServerTest, TriggersWaitForAnExplicitConnectAndTheCooldown) {
    // Attempts succeed from here on, so any further request must come from a trigger and not from
    // a retry.
    connection->fallback = {200, "{}"};
    lifecycle.pause.Raise(false);
    lifecycle.focus.Raise(true);
    StepFrame();
    EXPECT_TRUE(connection->paths.empty());  // nothing before the first Connect

    engine::Task<> connect = server->Connect();
    StepFrame();
    ASSERT_EQ(connection->paths.size(), 1u);
    // 60 s after the success a resume is ignored. The 61 s further on make 121 s, and then a focus
    // event reconnects.
    Wait(60);
    lifecycle.pause.Raise(false);
    StepFrame();
    EXPECT_EQ(connection->paths.size(), 1u);  // too soon after the success
    Wait(61);
    lifecycle.focus.Raise(true);
    StepFrame();
    EXPECT_EQ(connection->paths.size(), 2u);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Application focused. Reconnecting."));
}

TEST_F(GameServerTest, AttributionChangesDuringAnAttemptReconnectOnceAfterIt) {
    connection->fallback = {200, "{}"};
    connection->hold = true;
    engine::Task<> connect = server->Connect();
    StepFrame();
    ASSERT_EQ(connection->paths.size(), 1u);
    // Raised twice while the first call is held. The changes are remembered rather than sent at
    // once, and together they lead to a single reconnect.
    attribution->RaiseChanged();
    attribution->RaiseChanged();
    StepFrame();
    EXPECT_EQ(connection->paths.size(), 1u);
    // Cleared before the release, or the follow-up call would be held as well and never answered.
    connection->hold = false;
    connection->Release();
    // Gives the first attempt time to finish and the remembered reconnect time to send its own
    // request.
    StepFrames(3);
    EXPECT_TRUE(connect.IsCompletedSuccessfully());
    EXPECT_EQ(connection->paths.size(), 2u);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Attribution changed. Reconnecting."));
}

TEST_F(GameServerTest, EachAttemptSendsItsCallEvent) {
    appInfo->token = "t";
    connection->answers = {{422, R"({"code":4711})"}, {0, "", true}, {200, "{}"}};
    engine::Task<> connect = server->Connect();
    StepFrame();
    Wait(10);
    // The second failure is followed by a 20 s wait, so together with the 10 s before it the three
    // attempts take 30 s.
    Wait(20);
    ASSERT_TRUE(connect.IsCompletedSuccessfully());
    ASSERT_EQ(analytics->events.size(), 3u);
    // Pairs of HTTP code and error. The error is the code in the body of the 422 answer; it is 0
    // for the call that threw and for the success.
    const std::vector<std::pair<int, long>> expected = {{422, 4711}, {0, 0}, {200, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& data = analytics->events[i]->Payload;
        EXPECT_EQ(analytics->events[i]->Name, "Init_Call_Completed");
        EXPECT_EQ(*data.at("http_code").As<std::int32_t>(), expected[i].first);
        // The count numbers the attempts from 1 across the whole loop, so the third event carries
        // 3.
        EXPECT_EQ(*data.at("count").As<std::int32_t>(), static_cast<int>(i + 1));
        EXPECT_EQ(*data.at("error").As<std::int64_t>(), expected[i].second);
    }
}

TEST_F(GameServerTest, AFaultAfterTheAnswerEndsOnlyThatAttempt) {
    appInfo->token = "t";
    connection->fallback = {200, "{}"};
    // The server answers 200, but sending the call event then fails. The fault is treated as a
    // failed attempt with status 0, not as the 200 that was received, and the loop goes on.
    analytics->failure = "the pipeline is down";
    engine::Task<> connect = server->Connect();
    StepFrame();
    EXPECT_FALSE(connect.IsCompleted());
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info,
                                        "Failed to connect to Game Server. Attempt: 1 Status code: 0, Response: the pipeline is down"));
    // Cleared before the retry is due at 10 s; otherwise the next attempt would fail in the same
    // way.
    analytics->failure.reset();
    Wait(10);
    EXPECT_TRUE(connect.IsCompletedSuccessfully());
}

TEST_F(GameServerTest, WithoutAConnectionConnectCompletesAtOnce) {
    // Replaces the server from SetUp with one that has a null connection, as when no address is
    // configured.
    server = GameServer::Create(std::make_shared<game_server_test::FixedRequests>(), nullptr, remoteConfig, appInfo,
                                analytics, dateTime, nullptr, *loggerFactory, lifecycle, attribution, advertisingId);
    engine::Task<> connect = server->Connect();
    // Checked without stepping a frame, so a caller waiting on the connection is not held up.
    EXPECT_TRUE(connect.IsCompletedSuccessfully());
    // With no attempt made there is no call to report either.
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
