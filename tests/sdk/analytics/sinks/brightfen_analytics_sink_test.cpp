/*
 * Runs the own-backend sink from SendEvent to the HTTP request body. An event becomes a JSON
 * record that is queued and written to a binary queue file; a loop then posts records in batches,
 * and they leave the queue once the backend accepts them. The loopback server records each
 * request, and the tests move time by stepping frames, so delays and retries need no real waiting.
 * Other tests restart the sink on the same data folder or hand it a damaged or full queue file.
 */
#include <atomic>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/net/network_reachability.h"
#include "engine/storage/storage.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/sinks/brightfen_analytics_sink.h"
#include "sdk/analytics/sinks/host_analytics_proxy.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/http/engine_http_connection.h"
#include "tests/sdk/analytics/sinks/host_proxy_fakes.h"
#include "tests/sdk/core/http_test_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using analytics_sinks_test::FakeAppInfo;
using analytics_sinks_test::FakeDevice;
using analytics_sinks_test::FixedClock;
using analytics_sinks_test::FixedSource;
using lexiburst::test::RecordedRequest;
using lexiburst::test::ScriptedResponse;

// The own-backend sink over the host's proxy, against a loopback backend
// whose answer the test sets, on the manual clock.
class BrightfenAnalyticsSinkTest : public http_test::HttpTest {
protected:
    void SetUp() override {
        // The base set-up comes first; the log level, clock and route below are laid over what it
        // prepares.
        http_test::HttpTest::SetUp();
        SetSdkLogLevel(bfn::LogLevel::Verbose);
        engine::Application::version = "2.0.1";
        clock->followEngineTime = true;
        server.Route("POST", "/api/v4/events/log",
                     [this](const RecordedRequest&) { return ScriptedResponse(status.load(), ""); });
    }
    void TearDown() override {
        // The sink goes before the base fixture is taken down, so its upload loop does not outlive
        // the server it talks to. Clearing the source then undoes what the network cases set.
        sink.reset();
        engine::PlatformReachability::SetSource({});
        http_test::HttpTest::TearDown();
    }

    // Each call builds a new data source over the same stored path. A second start within one test
    // therefore behaves like a new run of the app and takes its event counter from the file.
    std::shared_ptr<bfn::HostAnalyticsProxy> MakeProxy() {
        return std::make_shared<bfn::HostAnalyticsProxy>(
            appInfo, std::make_shared<FakeDevice>(), clock, analyticsConfig,
            std::make_shared<FixedSource<bfn::HostFirebaseConfig>>(),
            std::make_shared<bfn::PersistentDataSource<bfn::HostAnalyticsData>>(bfn::HostAnalyticsData::DataPath,
                                                                                bfn::HostAnalyticsData::Default()),
            std::make_shared<bfn::EngineHttpConnection>(server.Url("/api/v4/"), nullptr, std::string("signature-key")),
            *bfn::LoggerFactory::Default());
    }
    // This also replaces the proxy, and ExpectedStat reads the time from it, so a test has to
    // start the sink before it builds expected records.
    void StartSink() {
        proxy = MakeProxy();
        sink = std::make_unique<bfn::BrightfenAnalyticsSink>(
            bfn::AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger(*bfn::LoggerFactory::Default()), proxy);
        sink->Initialize();
    }
    void Send(const std::string& name, int n = 0) {
        auto event = std::make_shared<bfn::AnalyticsEvent>();
        event->Name = name;
        event->Categories = {"Global"};
        event->Payload.Set("n", n);
        sink->SendEvent(event);
    }
    // The record the sink makes of Send(name, n) as event `id`, sent now.
    std::string ExpectedStat(int id, const std::string& name, int n, bool offline = false) {
        // The time is read at the moment of the call. Build the expected text in the same frame as
        // the matching Send, or created_at will differ.
        return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name +
               R"(","game_type":null,"screen_name":null,"argument_type":null,"argument_value":null,"subgame":null,)"
               R"("payload":{"n":)" + std::to_string(n) + R"(},"created_at":")" +
               proxy->GetDateTimeNowUtc().ToRoundTripString() + R"(","app_version":"2.0.1","offline":)" +
               (offline ? "true" : "false") + R"(,"session_id":0})";
    }
    static std::string Body(bool wifi, const std::string& token, const std::vector<std::string>& stats) {
        // The spacing is part of the comparison, since whole bodies are matched as text. The
        // closing "] }" is three characters long, which the refusal test relies on.
        std::string body = std::string("{ \"wifi\" : ") + (wifi ? "true" : "false") + ", \"token\" : \"" + token +
                           "\", \"events\" : [";
        for (std::size_t i = 0; i < stats.size(); ++i) body += (i ? ", " : "") + stats[i];
        return body + "] }";
    }
    // Counts what the server received, including requests it refused.
    std::size_t Uploads() const { return server.Requests().size(); }
    // The failed upload is answered and its 30 s wait has begun.
    bool WaitingToRetry() {
        // Tests wait for this before moving time on; a step taken before the delay exists would
        // not count towards its 30 seconds.
        return FramesUntil([] { return engine::TaskScheduler::PendingDelayCount() == 1; });
    }
    std::filesystem::path QueuePath() { return dataDir() / bfn::BrightfenAnalyticsSink::AnalyticsBinaryQueuePath; }

    // Atomic because the route handler may read it on another thread than the one that sets it.
    std::atomic<int> status{200};
    std::shared_ptr<FakeAppInfo> appInfo = std::make_shared<FakeAppInfo>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<FixedSource<bfn::AnalyticsRemoteConfig>> analyticsConfig =
        std::make_shared<FixedSource<bfn::AnalyticsRemoteConfig>>();
    std::shared_ptr<bfn::HostAnalyticsProxy> proxy;
    std::unique_ptr<bfn::BrightfenAnalyticsSink> sink;
};

TEST_F(BrightfenAnalyticsSinkTest, UploadsInBatchesOfFiftyOnceTheTokenIsThere) {
    StartSink();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Analytics] Loaded 0 events to queue"));
    std::vector<std::string> stats;
    for (int i = 1; i <= 120; ++i) {
        // Without a token the records pile up, so the upload starts with 120 waiting and splits
        // them into 50, 50 and 20.
        Send("E" + std::to_string(i), i);
        stats.push_back(ExpectedStat(i, "E" + std::to_string(i), i));
    }
    StepFrames(5);
    EXPECT_EQ(Uploads(), 0u) << "the loop waits for the game-server token";
    appInfo->token = "tok";
    // A request counts as soon as it arrives, while its records leave the queue only after the
    // answer. Waiting for both keeps the later checks from running too early.
    ASSERT_TRUE(FramesUntil([&] { return Uploads() == 3 && sink->QueueIsEmpty(); }));
    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].body, Body(true, "tok", {stats.begin(), stats.begin() + 50}));
    EXPECT_EQ(requests[1].body, Body(true, "tok", {stats.begin() + 50, stats.begin() + 100}));
    EXPECT_EQ(requests[2].body, Body(true, "tok", {stats.begin() + 100, stats.end()}));
    EXPECT_EQ(requests[0].path, "/api/v4/events/log");
    EXPECT_EQ(requests[0].Header("Signature"), "signature-key");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Analytics] Event \"E1\" offline: False\nData: {}\nPayload: {\"n\":1}"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Analytics] Sending 50 events to server"));
    // Only the fixed part is matched, because the time taken follows it.
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "[BFNSDK][Analytics] Saving 20 event queue took "));

    // A separate reader on the same path shows what is on disk, whatever the sink holds in memory.
    bfn::BinaryQueue file(QueuePath());
    file.Initialize();
    EXPECT_EQ(file.ElementCount(), 0) << "every accepted record left the file";
}

struct RefusalCase {
    std::string name;
    int status;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class BrightfenAnalyticsSinkRefusalTest : public BrightfenAnalyticsSinkTest,
                                          public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BrightfenAnalyticsSinkRefusalTest, ARefusedBatchIsSentAgainThirtySecondsLater) {
    // 204 is among the refused statuses although it is a success code in HTTP, so a 2xx answer
    // alone does not release a batch.
    status = GetParam().status;
    appInfo->token = "tok";
    StartSink();
    Send("First");
    ASSERT_TRUE(FramesUntil([&] { return Uploads() == 1; }));
    ASSERT_TRUE(WaitingToRetry());
    Send("Second");  // joins the queue; the waiting loop takes it with the next batch
    StepFrame(29.0);
    // The extra frames give the loop a chance to run, so that an upload coming too early would be
    // seen.
    StepFrames(3);
    EXPECT_EQ(Uploads(), 1u) << "not before 30 s";
    status = 200;
    // Together with the 29 seconds before, this completes the 30-second wait.
    StepFrame(1.0);
    ASSERT_TRUE(FramesUntil([&] { return sink->QueueIsEmpty(); }));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Cutting the last three characters drops the closing "] }" from the first body. What remains
    // must open the second body too, where a comma and the second record follow instead.
    EXPECT_EQ(requests[1].body.substr(0, requests[0].body.size() - 3), requests[0].body.substr(0, requests[0].body.size() - 3))
        << "the same head, then what joined";
    EXPECT_NE(requests[1].body.find("\"name\":\"Second\""), std::string::npos);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u) << "a failed upload logs nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, BrightfenAnalyticsSinkRefusalTest,
                         ::testing::Values(RefusalCase{"ServerError", 500}, RefusalCase{"NoContent", 204}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BrightfenAnalyticsSinkTest, TheFirstUploadWaitsWhatIsLeftOfTheBatchingDelay) {
    // The delay is in milliseconds, so 5,000 stands for five seconds.
    analyticsConfig->record = std::make_shared<bfn::AnalyticsRemoteConfig>(
        engine::FromJsonText<bfn::AnalyticsRemoteConfig>(R"({"analytics_batching_delay": 5000})").value());
    StartSink();
    Send("E");
    // Time spent waiting for the token counts towards the delay: after these 2 s, about 3 s are
    // left rather than 5.
    StepFrame(2.0);
    appInfo->token = "tok";
    StepFrame();  // the init call completes: about 2 s waited, about 3 s left
    // 2.8 s falls just short of the 3 s left, and the 0.3 s step further down passes it. The
    // margins leave room for the small steps in between.
    StepFrame(2.8);
    StepFrames(3);
    EXPECT_EQ(Uploads(), 0u);
    StepFrame(0.3);
    ASSERT_TRUE(FramesUntil([&] { return Uploads() == 1; }));
}

TEST_F(BrightfenAnalyticsSinkTest, RecordsLeftByAnEarlierRunGoOutAtStartInOrder) {
    // The refusal keeps the three records in the file, which is what the second start has to find.
    status = 500;
    appInfo->token = "tok";
    StartSink();
    std::vector<std::string> stats;
    for (int i = 1; i <= 3; ++i) {
        Send("E" + std::to_string(i), i);
        stats.push_back(ExpectedStat(i, "E" + std::to_string(i), i));
    }
    ASSERT_TRUE(FramesUntil([&] { return Uploads() == 1; }));
    sink.reset();  // the app ends with the backend down

    bfn::BinaryQueue file(QueuePath());
    file.Initialize();
    EXPECT_EQ(file.ElementCount(), 3);

    status = 200;
    appInfo->token.reset();  // a start that has no token yet still sends, with an empty one
    StartSink();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Analytics] Loaded 3 events to queue"));
    // The refused request of the first run is still counted, so the resent batch is the second
    // one.
    ASSERT_TRUE(FramesUntil([&] { return Uploads() == 2 && sink->QueueIsEmpty(); }));
    // Same ids, times and order as when first sent: stored records are passed on as they were
    // written.
    EXPECT_EQ(server.Requests()[1].body, Body(true, "", stats));

    appInfo->token = "tok";
    Send("E4", 4);
    const std::string fourth = ExpectedStat(4, "E4", 4);
    ASSERT_TRUE(FramesUntil([&] { return Uploads() == 3; }));
    EXPECT_EQ(server.Requests()[2].body, Body(true, "tok", {fourth})) << "ids go on from the stored count";
}

TEST_F(BrightfenAnalyticsSinkTest, ABannerImpressionAloneStaysQueued) {
    appInfo->token = "tok";
    StartSink();
    Send(bfn::BrightfenAnalyticsSink::AdImpressionBannerName);
    // A token is present and ten frames pass, so the banner event itself is what holds the upload
    // back.
    StepFrames(10);
    EXPECT_EQ(Uploads(), 0u);
    EXPECT_FALSE(sink->QueueIsEmpty());
    Send("Other");
    ASSERT_TRUE(FramesUntil([&] { return sink->QueueIsEmpty(); }));
    // Both events travel in one request; the other event releases the waiting banner record with
    // it.
    ASSERT_EQ(Uploads(), 1u);
    EXPECT_NE(server.Requests()[0].body.find("Ad_Impression_Banner"), std::string::npos);
}

struct NetworkCase {
    std::string name;
    engine::NetworkReachability reachability;
    bool wifi;
    bool offline;
};

void PrintTo(const NetworkCase& c, std::ostream* os) { *os << c.name; }

class BrightfenAnalyticsSinkNetworkTest : public BrightfenAnalyticsSinkTest,
                                          public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(BrightfenAnalyticsSinkNetworkTest, TheBodySaysWifiUnlessOnTheCarrierNetwork) {
    const auto& c = GetParam();
    // Set before the sink starts, so the source is in place for both the event's record and the
    // request.
    engine::PlatformReachability::SetSource([r = c.reachability] { return r; });
    appInfo->token = "tok";
    StartSink();
    const std::string stat = ExpectedStat(1, "E", 0, c.offline);
    Send("E");
    ASSERT_TRUE(FramesUntil([&] { return Uploads() == 1; }));
    EXPECT_EQ(server.Requests()[0].body, Body(c.wifi, "tok", {stat}));
}

// Having no network counts as wifi in the body, while the record says offline. The upload is still
// attempted and, over loopback, arrives.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrightfenAnalyticsSinkNetworkTest,
    ::testing::Values(NetworkCase{"Carrier", engine::NetworkReachability::ReachableViaCarrierDataNetwork, false, false},
                      NetworkCase{"LocalNetwork", engine::NetworkReachability::ReachableViaLocalAreaNetwork, true, false},
                      NetworkCase{"NoNetwork", engine::NetworkReachability::NotReachable, true, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(BrightfenAnalyticsSinkTest, TheFirstEventOfAFreshFolderStoresItsId) {
    StartSink();
    Send("E");
    // Reads the stored data straight after Send, with no frame in between, so the counter must be
    // written during the call itself.
    const auto text = engine::Storage::ReadFile(dataDir() / bfn::HostAnalyticsData::DataPath);
    ASSERT_TRUE(text.has_value());
    const auto json = engine::ParseJson(*text);
    EXPECT_EQ(json["event_counter"], 1);
    EXPECT_EQ(json["game_round_id"], "");
}

TEST_F(BrightfenAnalyticsSinkTest, AQueueFileThatCannotGrowIsDroppedAndTheRecordsStillGoOut) {
    std::size_t sent = 0;
    {
        // The limit equals the size of a new queue file, 40 + 102,400 bytes. The file can be made,
        // but its first doubling to 204,840 bytes must fail.
        const lexiburst::test::FileSizeLimit limit(102'440);
        StartSink();
        ASSERT_TRUE(std::filesystem::exists(QueuePath()));
        // Six records carry at least 120,000 bytes of text, more than the area holds, so an
        // expansion is certain within the loop.
        for (int i = 0; i < 6; ++i) {
            auto event = std::make_shared<bfn::AnalyticsEvent>();
            event->Name = "Big";
            event->Payload.Set("text", std::string(20'000, 'x'));
            sink->SendEvent(event);
            ++sent;
        }
        EXPECT_FALSE(std::filesystem::exists(QueuePath())) << "the first expansion failed";
    }
    Send("After");
    ++sent;
    // The limit's block has ended by now, so the file stays away by the sink's own choice and not
    // because writing fails.
    EXPECT_FALSE(std::filesystem::exists(QueuePath())) << "not made again in this run";
    appInfo->token = "tok";
    ASSERT_TRUE(FramesUntil([&] { return sink->QueueIsEmpty(); }));
    ASSERT_EQ(Uploads(), 1u);
    const auto body = engine::ParseJson(server.Requests()[0].body);
    // All seven events arrive, those sent before and after the file was dropped, so the copy in
    // memory does not depend on it. Seven also fit in a single batch of fifty.
    EXPECT_EQ(body["events"].size(), sent);
}

struct DamagedQueueCase {
    std::string name;
    std::string file;
};

void PrintTo(const DamagedQueueCase& c, std::ostream* os) { *os << c.name; }

class BrightfenAnalyticsSinkDamagedQueueTest : public BrightfenAnalyticsSinkTest,
                                               public ::testing::WithParamInterface<DamagedQueueCase> {};

// Lowest byte first, eight bytes a number, which is the layout of the queue file's header.
std::string LittleEndian(std::initializer_list<std::int64_t> values) {
    std::string bytes;
    for (const std::int64_t v : values)
        for (int i = 0; i < 8; ++i) bytes += static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
    return bytes;
}

TEST_P(BrightfenAnalyticsSinkDamagedQueueTest, StartsOnAFreshEmptyFile) {
    // Written before the start, so the sink meets it as a file left by an earlier run.
    engine::Storage::WriteFile(QueuePath(), GetParam().file);
    StartSink();
    EXPECT_TRUE(sink->QueueIsEmpty());
    const auto file = engine::Storage::ReadFile(QueuePath());
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->size(), 102'440u);
    // The header of a new queue: the starting area size, three offsets at 40 and no records.
    // Nothing of the damaged file is carried over.
    EXPECT_EQ(file->substr(0, 40), LittleEndian({102'400, 40, 40, 40, 0}));
}

// In the last case the length bytes FF FF 00 00 read as 65,535 in an area of 100. The explicit 4
// keeps the two zero bytes, which a plain literal would lose, and 4 + 96 bytes fill the area
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrightfenAnalyticsSinkDamagedQueueTest,
    ::testing::Values(DamagedQueueCase{"ShortFile", std::string(7, '\x01')},
                      DamagedQueueCase{"NegativeBufferSize", LittleEndian({-100, 40, 40, 40, 0})},
                      DamagedQueueCase{"OffsetsOutside", LittleEndian({100, 500, 40, 40, 0}) + std::string(100, '\0')},
                      DamagedQueueCase{"LengthPastTheArea",
                                       LittleEndian({100, 40, 54, 54, 1}) + std::string("\xFF\xFF\x00\x00", 4) +
                                           std::string(96, '\0')}),
    [](const auto& info) { return info.param.name; });

TEST_F(BrightfenAnalyticsSinkTest, TheOlderConstructorLogsThroughTheAnalyticsLogger) {
    proxy = MakeProxy();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    bfn::BrightfenAnalyticsSink older(proxy);
#pragma GCC diagnostic pop
    older.Initialize();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Analytics] Loaded 0 events to queue"));
    EXPECT_EQ(older.Proxy(), proxy);
    // An event with no name, data or payload still passes the validator.
    EXPECT_TRUE(bfn::BrightfenAnalyticsValidator().ValidateEvent(bfn::AnalyticsEvent{}));
}

}  // namespace
