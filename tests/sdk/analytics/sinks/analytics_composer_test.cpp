/*
 * Checks the object that wires the host's analytics together, from start-up events to the upload.
 * The fixture feeds it fakes for the app, device, start-up times, remote configuration and
 * advertising id, and adds a capturing sink to its pipeline. Tests set the fakes, compose,
 * initialise, and then read the event names and values the sink kept. The last tests go past the
 * sink: they look at a connection that has no usable address, and at the body a loopback server
 * receives.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "engine/json/json.h"
#include "sdk/analytics/pipeline/session_composer.h"
#include "sdk/analytics/pipeline/session_info_data.h"
#include "sdk/analytics/sinks/analytics_composer.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/http/http_request_exception.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/pipeline/session_test_support.h"
#include "tests/sdk/analytics/sinks/host_proxy_fakes.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace {

using analytics_sinks_test::FakeAppInfo;
using analytics_sinks_test::FakeDevice;
using session_test::CapturingSink;

// Remote configuration with no records, which keeps the listener it is given.
class ListenerKeepingRemoteConfig final : public bfn::IRemoteConfigProvider {
public:
    // Already complete, so code that awaits the applied configuration is not held up by a fetch
    // that never runs.
    engine::Task<> FetchedConfigAppliedTask() override { return engine::Task<>::CompletedTask(); }
    void Initialize() override {}
    bfn::ConfigRecord GetConfig(const std::type_info&) override { return {}; }
    void HandleFetchedConfig(std::optional<std::string>) override {}
    // Handlers are dropped and an empty subscription is returned, here and in the other Add
    // methods: this fake never raises a configuration event.
    engine::NewSubscription AddConfigFetchedHandler(ConfigFetchedHandler) override { return {}; }
    void RemoveConfigFetchedHandler(engine::EventToken) override {}
    engine::NewSubscription AddConfigUpdatedHandler(ConfigUpdatedHandler) override { return {}; }
    void RemoveConfigUpdatedHandler(engine::EventToken) override {}
    void ApplyFetchedConfig() override {}
    engine::NewSubscription AddConfigUpdatedForTypeHandler(ConfigUpdatedForTypeHandler) override { return {}; }
    void RemoveConfigUpdatedForTypeHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener> value) override {
        listener = std::move(value);
    }
    // Null until someone registers a listener; the tests use it to make reports as the remote
    // configuration would.
    std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener> listener;
};

// Advertising id source with a fixed answer: authorisation is always granted, and a fetch
// completes at once with whatever `id` holds at that moment. A test therefore sets `id` before the
// start-up runs.
class FakeAdvertisingIdManager final : public bfn::IAdvertisingIdManager {
public:
    std::string AdvertisingId() const override { return id; }
    bfn::AuthorizationStatus Status() const override { return bfn::AuthorizationStatus::Authorized; }
    engine::Task<bfn::AuthorizationStatus> Authorize() override {
        return engine::Task<bfn::AuthorizationStatus>::FromResult(bfn::AuthorizationStatus::Authorized);
    }
    engine::Task<std::string> FetchAdvertisingId(int timeoutInMilliseconds, bool shouldTriggerChangedEvent) override {
        // The arguments are kept in call order, so a test can check the requested timeout and also
        // that no fetch took place.
        fetches.push_back({timeoutInMilliseconds, shouldTriggerChangedEvent});
        return engine::Task<std::string>::FromResult(id);
    }
    engine::NewSubscription AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler) override { return {}; }
    void RemoveAdvertisingIdChangedHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IAdvertisingIdAnalyticsEventListener> value) override {
        listener = std::move(value);
    }
    std::string id = bfn::AdvertisingIdConstants::ZeroAdvertisingId;
    std::vector<std::pair<int, bool>> fetches;
    std::shared_ptr<bfn::IAdvertisingIdAnalyticsEventListener> listener;
};

// The two times differ on purpose, so that a start-time event with its two fields swapped would be
// noticed.
class FakeStartupTimes final : public bfn::IStartupTimeProvider {
public:
    std::int64_t GetTimeSinceManualStartupMs() const override { return 150; }
    std::int64_t GetTimeSinceProcessLaunchMs() const override { return 180; }
};

class AnalyticsComposerTest : public lexiburst::test::EngineTest {
protected:
    // Builds the composer over the fixture's fakes and leaves it uninitialised. The sink is added
    // here, before the caller runs Initialize, so that it is in place for the events sent during
    // start-up.
    std::unique_ptr<bfn::AnalyticsComposer> Compose() {
        auto composer = std::make_unique<bfn::AnalyticsComposer>(*loggerFactory, appInfo, std::make_shared<FakeStartupTimes>(),
                                                                 std::make_shared<FakeDevice>(), remoteConfig,
                                                                 advertisingIdManager);
        composer->Analytics()->AddSinks({sink}, {"Global"});
        return composer;
    }

    // The entry under `key` in the event's Data, else in its Payload.
    static bfn::AnalyticsValue ValueOf(const bfn::AnalyticsEventProxy& event, const std::string& key) {
        if (const auto* value = event.Data.Find(key)) return *value;
        if (const auto* value = event.Payload.Find(key)) return *value;
        return bfn::AnalyticsValue(std::string("<missing>"));
    }

    std::shared_ptr<bfn::LoggerFactory> loggerFactory = bfn::LoggerFactory::Default();
    std::shared_ptr<FakeAppInfo> appInfo = std::make_shared<FakeAppInfo>();
    std::shared_ptr<ListenerKeepingRemoteConfig> remoteConfig = std::make_shared<ListenerKeepingRemoteConfig>();
    std::shared_ptr<FakeAdvertisingIdManager> advertisingIdManager = std::make_shared<FakeAdvertisingIdManager>();
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
};

struct AdTrackingCase {
    std::string name;
    std::string advertisingId;
    std::string expected;
};

// Gives gtest a readable form of the case when it reports a failure.
void PrintTo(const AdTrackingCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsComposerFirstStartTest : public AnalyticsComposerTest,
                                        public ::testing::WithParamInterface<AdTrackingCase> {};

// On a first start three events are expected in a fixed order, the last one chosen by the
// advertising id. That id must come from exactly one fetch, with a timeout of 10000 milliseconds
// and the changed event allowed.
TEST_P(AnalyticsComposerFirstStartTest, SendsFirstOpenStartTimeThenTheAdTrackingStatus) {
    advertisingIdManager->id = GetParam().advertisingId;
    const auto composer = Compose();
    composer->Initialize();
    StepFrames(2);

    EXPECT_EQ(sink->Names(), (std::vector<std::string>{"App_First_Open", "App_Start_Time_First", GetParam().expected}));
    EXPECT_EQ(advertisingIdManager->fetches, (std::vector<std::pair<int, bool>>{{10000, true}}));
    const auto& startTime = sink->events.at(1);
    EXPECT_EQ(ValueOf(startTime, "unity"), bfn::AnalyticsValue(std::int64_t{150}));
    EXPECT_EQ(ValueOf(startTime, "sysctl"), bfn::AnalyticsValue(std::int64_t{180}));
    // The fakes set no value for this field, so its type alone is checked. The "<missing>" text
    // would fail here too, being a string.
    EXPECT_TRUE(ValueOf(startTime, "time").Is<std::int64_t>());
}

// Two ids count as limited tracking and give "LAT": the empty one and the one made up of zeros.
// The ordinary id gives "NOT_LAT".
INSTANTIATE_TEST_SUITE_P(
    AdTracking, AnalyticsComposerFirstStartTest,
    ::testing::Values(AdTrackingCase{"AnIdIsNotLimited", "38400000-8cf0-11bd-b23e-10b96e40000d", "NOT_LAT"},
                      AdTrackingCase{"AnEmptyIdIsLimited", "", "LAT"},
                      AdTrackingCase{"TheZeroIdIsLimited", "00000000-0000-0000-0000-000000000000", "LAT"}),
    [](const ::testing::TestParamInfo<AdTrackingCase>& info) { return info.param.name; });

// A later start, moving from 1.1.0 to 1.2.0. The start-time event takes its name without the
// "_First" suffix, and although a usable advertising id is set, no status is sent and the id is
// not even fetched.
TEST_F(AnalyticsComposerTest, AnUpdateStartSendsTheUpdateAndTheStartTimeOnly) {
    appInfo->firstStartup = false;
    appInfo->previousVersion = "1.1.0";
    appInfo->version = "1.2.0";
    advertisingIdManager->id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    const auto composer = Compose();
    composer->Initialize();
    StepFrames(2);

    ASSERT_EQ(sink->Names(), (std::vector<std::string>{"App_Update", "App_Start_Time"}));
    const auto& update = sink->events[0];
    EXPECT_EQ(ValueOf(update, "from"), bfn::AnalyticsValue("1.1.0"));
    EXPECT_EQ(ValueOf(update, "to"), bfn::AnalyticsValue("1.2.0"));
    // The new version travels twice: under its own key "to", and as the general argument_value,
    // whose argument_type names that key.
    EXPECT_EQ(ValueOf(update, "argument_value"), bfn::AnalyticsValue("1.2.0"));
    EXPECT_EQ(ValueOf(update, "argument_type"), bfn::AnalyticsValue("to"));
    EXPECT_EQ(ValueOf(update, "screen_name"), bfn::AnalyticsValue("App_Start"));
    EXPECT_TRUE(advertisingIdManager->fetches.empty());
}

TEST_F(AnalyticsComposerTest, TheListenersSendTheirEvents) {
    const auto composer = Compose();
    // Constructing the composer is enough to register both listeners, as Initialize has not been
    // called. These are ASSERTs because the pointers are dereferenced below.
    ASSERT_NE(remoteConfig->listener, nullptr);
    ASSERT_NE(advertisingIdManager->listener, nullptr);
    // Initialises the pipeline alone and not the composer, which keeps the start-up events out of
    // the list compared below.
    composer->Analytics()->Init();

    remoteConfig->listener->OnConfigSaved("hash-1");
    remoteConfig->listener->OnConfigSaveFailed("disk full");
    remoteConfig->listener->OnConfigLoadFailed("game", "timeout", std::string("https://config.example/game"));
    remoteConfig->listener->OnConfigValidationFailed("game", "bad field", std::nullopt);
    advertisingIdManager->listener->OnAdvertisingIdConsentGranted();

    ASSERT_EQ(sink->Names(), (std::vector<std::string>{"Remote_Config_Saved", "Remote_Config_Save_Failed",
                                                      "Remote_Config_Load_Failed", "Remote_Config_Invalid",
                                                      "user_att_opt_in"}));
    EXPECT_EQ(ValueOf(sink->events[0], "hash"), bfn::AnalyticsValue("hash-1"));
    EXPECT_EQ(ValueOf(sink->events[1], "error_message"), bfn::AnalyticsValue("disk full"));
    EXPECT_EQ(ValueOf(sink->events[2], "url"), bfn::AnalyticsValue("https://config.example/game"));
    EXPECT_EQ(ValueOf(sink->events[3], "config_type"), bfn::AnalyticsValue("game"));
}

// One unusable address: std::nullopt stands for none configured, and `error` is the complete text
// the failed send must carry.
struct AddressCase {
    std::string name;
    std::optional<std::string> gameRuntimeUri;
    std::string error;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsComposerAddressTest : public AnalyticsComposerTest, public ::testing::WithParamInterface<AddressCase> {};

// A bad address does not stop the composer from being built and initialised. The failure appears
// when something is sent, as an exception stored in the send's task.
TEST_P(AnalyticsComposerAddressTest, WithoutAUsableAddressUploadsFailWithTheReason) {
    appInfo->gameRuntimeUri = GetParam().gameRuntimeUri;
    const auto composer = Compose();
    composer->Initialize();

    // Made directly from the same app info, so the reason can be read from the task of a single
    // send.
    const auto connection = bfn::AnalyticsComposer::CreateConnection(*loggerFactory, *appInfo);
    auto send = connection->Send("events/log", std::string("{}"), bfn::HttpMethod::Post());
    // The result is read only after the task has completed, and GetResult then rethrows what the
    // task holds. Frames are stepped meanwhile so that the send can make progress.
    ASSERT_TRUE(StepUntil([&] { return send.IsCompleted(); }, 5));
    try {
        (void)send.GetResult();
        // Without this line a send that succeeds would pass unnoticed, since the expectation sits
        // in the handler. Exceptions of other types are not caught here, and gtest reports them as
        // failures.
        FAIL() << "the send succeeded";
    } catch (const bfn::HttpRequestException& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AnalyticsComposerAddressTest,
    ::testing::Values(
        AddressCase{"Missing", std::nullopt, "No game-runtime address is configured: analytics events cannot be uploaded"},
        AddressCase{"NotAbsolute", "api/v4/",
                    "The game-runtime address \"api/v4/\" is not an absolute URI: analytics events cannot be uploaded"}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

// The host's two composers over a loopback game server, on a later start
// that resumes session 1; the game-server token is stored once the start-up
// has run, as the game-server session does when its call lands.
TEST_F(AnalyticsComposerTest, TheFirstUploadHoldsTheStartUpAndSessionEventsOfThatStart) {
    lexiburst::test::LoopbackServer server;
    server.Route("POST", "/api/v4/events/log", lexiburst::test::ScriptedResponse(200, "{}"));
    // The address comes from the running server, so the server has to exist first, and it is set
    // before Compose reads the app info.
    appInfo->gameRuntimeUri = server.Url("/api/v4/");
    appInfo->firstStartup = false;
    appInfo->previousVersion = "1.1.0";

    // The clock and the lifecycle are declared ahead of the session composer that is given them,
    // and so are destroyed after it.
    session_test::ManualUtcClock utc;
    session_test::ScriptedLifecycleEvents lifecycle;
    // An earlier session, begun 100 seconds ago and last active 30 seconds ago. With the clock at
    // 10:15:30 that is 10:13:50 and 10:15:00, recent enough to be resumed instead of replaced by a
    // new session.
    auto earlier = std::make_shared<bfn::SessionInfoData>();
    earlier->SetSessionId(1);
    earlier->SetSessionStartTime(utc.now.AddSeconds(-100));
    earlier->SetSessionLastTime(utc.now.AddSeconds(-30));
    // Written to the session's own path before the session composer exists, so that it finds
    // session 1 as a real earlier run would have left it.
    bfn::PersistentDataSource<bfn::SessionInfoData>(bfn::SessionConstants::SessionInfoDataPath()).Save(earlier);

    const auto analytics = Compose();
    bfn::SessionComposer session(lifecycle, analytics->Analytics(), utc);
    // Analytics goes first: the expected order has the two app events ahead of Session_Resume,
    // which follows from the session's start.
    analytics->Initialize();
    session.Initialize();
    appInfo->SetGameServerToken("stored-token");

    bool arrived = false;
    // The request arrives in real time while the frames are stepped by hand, so each frame also
    // waits up to 5 ms for the server. The loop ends at the first request, or after 600 frames,
    // which is at most about 3 seconds of such waiting.
    for (int frame = 0; frame < 600 && !arrived; ++frame) {
        StepFrame(0.5);
        arrived = server.WaitForRequestCount(1, std::chrono::milliseconds(5));
    }
    // Ends the test if nothing came, since front() on an empty list of requests would be undefined
    // behaviour.
    ASSERT_TRUE(arrived);
    const auto body = engine::Json::parse(server.Requests().front().body);
    // The token was stored after both Initialize calls, so this value shows that the upload picked
    // it up later instead of using what was known at start-up.
    EXPECT_EQ(body.at("token"), "stored-token");
    const auto& events = body.at("events");
    std::vector<std::string> names;
    for (std::size_t i = 0; i < events.size(); ++i) {
        names.push_back(events[i].at("name").get<std::string>());
        // Event ids count from 1 without gaps in the order of the body: index 0 has id 1, index 2
        // has id 3. All of them belong to the resumed session 1, including the app events sent
        // before the session was initialised.
        EXPECT_EQ(events[i].at("id"), i + 1);
        EXPECT_EQ(events[i].at("session_id"), 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"App_Update", "App_Start_Time", "Session_Resume"}));
}

}  // namespace
