#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <vector>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "sdk/analytics/sinks/host_analytics_proxy.h"
#include "sdk/analytics/sinks/host_memory_info.h"
#include "sdk/analytics/sinks/host_session_info.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/http/engine_http_connection.h"
#include "tests/sdk/analytics/sinks/host_proxy_fakes.h"
#include "tests/sdk/core/http_test_fixture.h"

namespace {

using lexiburst::test::ScriptedResponse;

using analytics_sinks_test::FakeAppInfo;
using analytics_sinks_test::FakeDevice;
using analytics_sinks_test::FixedClock;
using analytics_sinks_test::FixedSource;

class HostAnalyticsProxyTest : public http_test::HttpTest {
protected:
    std::unique_ptr<bfn::HostAnalyticsProxy> MakeProxy(std::string baseUri = {}) {
        if (baseUri.empty()) baseUri = server.Url("/api/v4/");
        connection = std::make_shared<bfn::EngineHttpConnection>(baseUri, nullptr, std::string("signature-key"));
        return std::make_unique<bfn::HostAnalyticsProxy>(
            appInfo, std::make_shared<FakeDevice>(), std::make_shared<FixedClock>(), analyticsConfig, firebaseConfig,
            std::make_shared<bfn::PersistentDataSource<bfn::HostAnalyticsData>>(bfn::HostAnalyticsData::DataPath,
                                                                                bfn::HostAnalyticsData::Default()),
            connection, *bfn::LoggerFactory::Default());
    }

    std::shared_ptr<FakeAppInfo> appInfo = std::make_shared<FakeAppInfo>();
    std::shared_ptr<FixedSource<bfn::AnalyticsRemoteConfig>> analyticsConfig =
        std::make_shared<FixedSource<bfn::AnalyticsRemoteConfig>>();
    std::shared_ptr<FixedSource<bfn::HostFirebaseConfig>> firebaseConfig =
        std::make_shared<FixedSource<bfn::HostFirebaseConfig>>();
    std::shared_ptr<bfn::IHttpConnection> connection;
};

TEST_F(HostAnalyticsProxyTest, PostsTheBatchToEventsLogWithItsHeaders) {
    server.Route("POST", "/api/v4/events/log", ScriptedResponse(200, ""));
    auto proxy = MakeProxy();
    const std::string body = R"({"wifi":true,"token":"t","events":[{"name":"Game_End","n":1.5}]})";
    auto upload = proxy->SendAnalyticsEventsAsync(body);
    ASSERT_TRUE(Finish(upload));
    EXPECT_TRUE(upload.IsCompletedSuccessfully());
    const auto request = LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/v4/events/log");
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Signature"), "signature-key");
}

struct FailureCase {
    std::string name;
    int status;  // 0: nobody listens
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class HostAnalyticsProxyFailureTest : public HostAnalyticsProxyTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HostAnalyticsProxyFailureTest, AnyAnswerButOkIsAFailedUpload) {
    const auto& c = GetParam();
    std::unique_ptr<bfn::HostAnalyticsProxy> proxy;
    if (c.status == 0) {
        proxy = MakeProxy("http://127.0.0.1:" + std::to_string(lexiburst::test::LoopbackServer::RefusedPort()) + "/api/v4/");
    } else {
        server.Route("POST", "/api/v4/events/log", ScriptedResponse(c.status, ""));
        proxy = MakeProxy();
    }
    auto upload = proxy->SendAnalyticsEventsAsync("{}");
    ASSERT_TRUE(Finish(upload));
    ASSERT_TRUE(upload.IsFaulted());
    try {
        std::rethrow_exception(upload.Exception());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to send events to server");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostAnalyticsProxyFailureTest,
                         ::testing::Values(FailureCase{"NoContent", 204}, FailureCase{"ServerError", 500},
                                           FailureCase{"Refused", 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HostAnalyticsProxyTest, TheInitCallWaitsForAGameServerToken) {
    auto proxy = MakeProxy();
    auto waiting = proxy->InitCallTask();
    StepFrames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    appInfo->token = "token";
    StepFrame();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());

    appInfo->token = "";
    auto atOnce = proxy->InitCallTask();
    StepFrame();
    EXPECT_TRUE(atOnce.IsCompletedSuccessfully()) << "an empty token counts";
    EXPECT_EQ(proxy->Token(), "");
}

TEST_F(HostAnalyticsProxyTest, WithoutRemoteValuesTheConfigurationIsTheDefaultRecord) {
    auto proxy = MakeProxy();
    const auto config = proxy->GetConfigData();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->AnalyticsBatchingDelay(), 0);
    EXPECT_EQ(config->AnalyticsBatchingDelayStartup(), 0);
    EXPECT_EQ(config->AnalyticsBatchingStartupDuration(), 0);
    EXPECT_FALSE(config->AnalyticsMilestones().has_value());
    EXPECT_FALSE(config->AppsflyerEventAllowlist().has_value());
    EXPECT_FALSE(config->AppsflyerEventWhitelist().has_value());
    ASSERT_NE(proxy->GetFirebaseConfig(), nullptr);
    EXPECT_FALSE(proxy->GetFirebaseConfig()->EventAllowlist().has_value());
}

TEST_F(HostAnalyticsProxyTest, TheRecordsReadTheirKeys) {
    analyticsConfig->record = std::make_shared<bfn::AnalyticsRemoteConfig>(engine::FromJsonText<bfn::AnalyticsRemoteConfig>(
                                  R"({"appsflyer_event_allowlist": ["Game_End"], "appsflyer_event_whitelist": "a,b",
                                      "analytics_batching_startup_duration": 30000, "analytics_batching_delay": 250,
                                      "analytics_batching_delay_startup": 50,
                                      "analytics_milestones": {"Game_End": [2, 3], "Level_Progression": []},
                                      "configs.game_config": {}})")
                                  .value());
    firebaseConfig->record = std::make_shared<bfn::HostFirebaseConfig>(
        engine::FromJsonText<bfn::HostFirebaseConfig>(R"({"event_allowlist": ["b", "a", "b"]})").value());
    auto proxy = MakeProxy();
    const auto config = proxy->GetConfigData();
    EXPECT_EQ(config->AppsflyerEventAllowlist(), (std::vector<std::string>{"Game_End"}));
    EXPECT_EQ(config->AppsflyerEventWhitelist(), "a,b");
    EXPECT_EQ(config->AnalyticsBatchingStartupDuration(), 30000);
    EXPECT_EQ(config->AnalyticsBatchingDelay(), 250);
    EXPECT_EQ(config->AnalyticsBatchingDelayStartup(), 50);
    ASSERT_TRUE(config->AnalyticsMilestones().has_value());
    EXPECT_EQ(config->AnalyticsMilestones()->at("Game_End"), (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(config->AnalyticsMilestones()->at("Level_Progression").empty());
    EXPECT_EQ(proxy->GetFirebaseConfig()->EventAllowlist(), (std::set<std::string>{"a", "b"}));
}

TEST_F(HostAnalyticsProxyTest, ADamagedAnalyticsDataFileIsLoggedAndRunsOnTheDefaultRecord) {
    std::filesystem::create_directories((dataDir() / bfn::HostAnalyticsData::DataPath).parent_path());
    engine::Storage::WriteFile(dataDir() / bfn::HostAnalyticsData::DataPath, "{ not json");
    auto proxy = MakeProxy();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[BFNSDK][Analytics]<HostAnalyticsProxy> Failed to load analytics data from storage. "
                               "Error code: 200"));
    ASSERT_NE(proxy->GetAnalyticsData(), nullptr);
    EXPECT_EQ(proxy->GetAnalyticsData()->GameRoundId(), "");
    EXPECT_EQ(proxy->GetAnalyticsData()->EventCounter(), 0);
}

TEST_F(HostAnalyticsProxyTest, AnalyticsDataIsKeptAndSaved) {
    auto proxy = MakeProxy();
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty()) << "a missing file is no error";
    const auto data = proxy->GetAnalyticsData();
    data->SetEventCounter(1);
    proxy->SetAnalyticsData(data);
    EXPECT_EQ(proxy->GetAnalyticsData(), data);
    const auto text = engine::Storage::ReadFile(dataDir() / bfn::HostAnalyticsData::DataPath);
    ASSERT_TRUE(text.has_value());
    const auto json = engine::ParseJson(*text);
    EXPECT_EQ(json["event_counter"], 1);
    EXPECT_EQ(json["game_round_id"], "");
    auto reloaded = MakeProxy();
    EXPECT_EQ(reloaded->GetAnalyticsData()->EventCounter(), 1);
}

TEST_F(HostAnalyticsProxyTest, TheHostAnswersItsFixedQuestions) {
    appInfo->previousVersion = "1.1.0";
    auto proxy = MakeProxy();
    EXPECT_TRUE(proxy->UpdatingUser());
    EXPECT_EQ(proxy->Token(), std::nullopt);
    EXPECT_EQ(proxy->GetSessionInfo(), nullptr);
    EXPECT_FALSE(proxy->IsIdfaAuthorized());
    EXPECT_EQ(proxy->GetDateTimeNowUtc(), engine::DateTime::FromUnixSeconds(1700000000));
    const auto memory = proxy->GetMemoryInfo();
    EXPECT_EQ(memory->TotalMemory(), 4096);
    EXPECT_EQ(memory->AvailableMemory(), 1024);
    EXPECT_TRUE(memory->IsLowMemory());
    int raised = 0;
    const auto token = proxy->AddIdfaUpdatedHandler([&] { ++raised; }).Token();
    proxy->RemoveIdfaUpdatedHandler(token);
    proxy->InitAppsFlyer();
    proxy->SendAppsFlyerEvent("Game_End");
    proxy->InitAdjust();
    proxy->SendAdjustEvent("Game_End", {{"k", "v"}});
    EXPECT_EQ(raised, 0);

    const bfn::HostSessionInfo session(3, engine::DateTime::UnixEpoch(), engine::DateTime::Ticks(10),
                                       engine::DateTime::Ticks(20), engine::DateTime::Ticks(30));
    EXPECT_EQ(session.SessionNumber(), 3);
    EXPECT_EQ(session.SessionLastBreakLength(), engine::DateTime::Ticks(20));
    EXPECT_EQ(session.SessionTotalBreakLength(), engine::DateTime::Ticks(30));
}

}  // namespace
