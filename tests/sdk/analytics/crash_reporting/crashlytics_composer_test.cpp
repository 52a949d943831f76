/*
 * Checks which identifiers the composer attaches to crash reports, and when. The external id and
 * the idfv are set during Initialize, and the advertising id follows once its fetch has ended.
 * Each key goes both to a recording Crashlytics API and to the engine's CrashReportHandler, and
 * the tests compare the two. A scripted manager lets a test answer the fetch or let it run into
 * its time-out on the manual clock.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "engine/core/crash_report_handler.h"
#include "engine/tasks/task_combinators.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/analytics/crash_reporting/crashlytics_composer.h"
#include "sdk/analytics/sinks/vendor/firebase_analytics_api.h"
#include "sdk/analytics/sinks/vendor/firebase_crashlytics_api.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/sinks/vendor_fakes.h"
#include "tests/support/engine_test.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"

namespace {

using engine::CrashReportHandler;
using Keys = std::vector<std::string>;

// App information with the two identifiers crash reports carry.
class IdentityAppInfo final : public app_info_test::SettableAppInfo {
public:
    // These values return in the expected keys below. A test may overwrite them before it starts
    // the composer.
    IdentityAppInfo() {
        idfv = "device-9";
        externalId = "player-1";
    }
};

// A platform that answers a fetch when the test says, or gives up after the
// time-out on the manual clock and yields `onTimeout`.
class ScriptedAdvertisingIdManager final : public bfn::IAdvertisingIdManager {
public:
    // The current id is the zero id, so a different idfa in a report can only have come from the
    // fetch.
    std::string AdvertisingId() const override { return bfn::AdvertisingIdConstants::ZeroAdvertisingId; }
    bfn::AuthorizationStatus Status() const override { return bfn::AuthorizationStatus::Authorized; }
    engine::Task<bfn::AuthorizationStatus> Authorize() override {
        return engine::Task<bfn::AuthorizationStatus>::FromResult(bfn::AuthorizationStatus::Authorized);
    }
    engine::Task<std::string> FetchAdvertisingId(int timeoutInMilliseconds, bool shouldTriggerChangedEvent) override {
        // Noted before the wait begins, so a test can check the arguments while the fetch is still
        // pending.
        fetches.push_back({timeoutInMilliseconds, shouldTriggerChangedEvent});
        return Fetch(timeoutInMilliseconds);
    }
    engine::NewSubscription AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler) override { return {}; }
    void RemoveAdvertisingIdChangedHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IAdvertisingIdAnalyticsEventListener>) override {}

    // May be called before the fetch as well. The task is then already complete when Fetch looks
    // at it, and the answer wins without any time passing.
    void Answer(std::string id) { _answer.SetResult(std::move(id)); }

    std::vector<std::pair<int, bool>> fetches;
    std::string onTimeout = bfn::AdvertisingIdConstants::ZeroAdvertisingId;

private:
    engine::Task<std::string> Fetch(int timeoutInMilliseconds) {
        const auto answer = _answer.GetTask();
        const auto timeout = engine::Delay(timeoutInMilliseconds);
        // WhenAny takes tasks without a result, so the answer is wrapped by Completion. The order
        // matters: index 0 is the answer and index 1 the delay, and the winner is judged by that
        // index.
        const std::vector<engine::Task<>> waits{Completion(answer), timeout};
        const auto first = engine::WhenAny(waits);
        const std::size_t winner = co_await first;
        // The answer has completed when index 0 wins, so its result can be read without another
        // wait.
        if (winner == 0) co_return answer.Result();
        co_return onTimeout;
    }
    // Takes the task by value, which keeps a copy in the coroutine's frame until the wait is over.
    // A reference could dangle once the caller's expression ends.
    static engine::Task<> Completion(engine::Task<std::string> answer) { (void)co_await answer; }

    engine::TaskCompletionSource<std::string> _answer;
};

class CrashlyticsComposerTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        bfn::FirebaseAnalyticsApi::SetInstance(firebase);
        bfn::FirebaseCrashlyticsApi::SetInstance(crashlytics);
    }

    // Uses the fixture's current app information and manager, so replace either of them before
    // calling this.
    std::shared_ptr<bfn::CrashlyticsComposer> MakeComposer() {
        return std::make_shared<bfn::CrashlyticsComposer>(*bfn::LoggerFactory::Default(), appInfo, advertisingId);
    }

    std::shared_ptr<vendor_test::RecordingFirebaseAnalyticsApi> firebase =
        std::make_shared<vendor_test::RecordingFirebaseAnalyticsApi>();
    std::shared_ptr<vendor_test::RecordingFirebaseCrashlyticsApi> crashlytics =
        std::make_shared<vendor_test::RecordingFirebaseCrashlyticsApi>();
    std::shared_ptr<IdentityAppInfo> appInfo = std::make_shared<IdentityAppInfo>();
    std::shared_ptr<ScriptedAdvertisingIdManager> advertisingId = std::make_shared<ScriptedAdvertisingIdManager>();
};

TEST_F(CrashlyticsComposerTest, TheIdentifiersAreSetInOrderAndTheAdvertisingIdAfterItsFetch) {
    auto composer = MakeComposer();
    composer->Initialize();
    // Initialize returns without waiting for the advertising id, so exactly two keys are set at
    // this point.
    EXPECT_EQ(crashlytics->keys, (Keys{"external_id=player-1", "idfv=device-9"}));
    // One fetch, with a time-out of 10000 ms, that also asks for the changed event to be
    // triggered.
    EXPECT_EQ(advertisingId->fetches, (std::vector<std::pair<int, bool>>{{10000, true}}));
    EXPECT_FALSE(CrashReportHandler::GetUserMetadata("idfa").has_value());

    advertisingId->Answer("ad-id-3");
    // The code that waits for the answer resumes on a later frame, hence the stepping.
    ASSERT_TRUE(StepUntil([&] { return crashlytics->keys.size() == 3; }, 5));
    EXPECT_EQ(crashlytics->keys, (Keys{"external_id=player-1", "idfv=device-9", "idfa=ad-id-3"}));
    // The handler returns a map sorted by key, so idfa stands before idfv here although it was set
    // last. The order of setting is checked on the recording API above.
    EXPECT_EQ(CrashReportHandler::UserMetadata(),
              (std::map<std::string, std::string>{{"external_id", "player-1"}, {"idfa", "ad-id-3"}, {"idfv", "device-9"}}));
}

// `yielded` is what the manager returns after the time-out and `idfa` is what the report must then
// carry. They are equal in both cases, because the composer passes the value on unchanged, the
// zero id included.
struct TimeoutCase {
    std::string name;
    std::string yielded;
    std::string idfa;
};

void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.name; }

class CrashlyticsComposerTimeoutTest : public CrashlyticsComposerTest,
                                       public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(CrashlyticsComposerTimeoutTest, AFetchThatTimesOutSetsWhatTheManagerYields) {
    advertisingId->onTimeout = GetParam().yielded;
    auto composer = MakeComposer();
    composer->Initialize();
    StepFrames(9, 1.0);  // nine seconds: still waiting
    EXPECT_FALSE(CrashReportHandler::GetUserMetadata("idfa").has_value());
    // Up to ten frames of half a second carry the clock from 9 seconds past the 10-second limit.
    ASSERT_TRUE(StepUntil([] { return CrashReportHandler::GetUserMetadata("idfa").has_value(); }, 10, 0.5));
    EXPECT_EQ(CrashReportHandler::GetUserMetadata("idfa"), GetParam().idfa);
    EXPECT_EQ(crashlytics->keys.back(), "idfa=" + GetParam().idfa);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashlyticsComposerTimeoutTest,
                         ::testing::Values(TimeoutCase{"TheZeroId", "00000000-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000000"},
                                           TimeoutCase{"TheStoredId", "stored-id", "stored-id"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CrashlyticsComposerTest, ANoneExternalIdIsSetAsEmpty) {
    appInfo->externalId = std::nullopt;
    auto composer = MakeComposer();
    composer->Initialize();
    // The getter returns an optional, so comparing it with an empty string also demands that the
    // key was set. A key left out would not be equal.
    EXPECT_EQ(CrashReportHandler::GetUserMetadata("external_id"), "");
}

TEST_F(CrashlyticsComposerTest, TheComposerHandsOutOneReporterThatOtherModulesSetKeysThrough) {
    auto composer = MakeComposer();
    const auto reporter = composer->Crashlytics();
    ASSERT_NE(reporter, nullptr);
    EXPECT_EQ(composer->Crashlytics(), reporter);
    reporter->SetMetadata("ad_type", "rewarded");
    // The composer was never initialised here, so no identifier stands beside the key. The
    // reporter works without that start.
    EXPECT_EQ(crashlytics->keys, (Keys{"ad_type=rewarded"}));
    EXPECT_EQ(CrashReportHandler::GetUserMetadata("ad_type"), "rewarded");
}

TEST_F(CrashlyticsComposerTest, WithoutTheDesktopsFirebaseOnlyTheEngineHandlerIsTagged) {
    bfn::FirebaseAnalyticsApi::SetInstance(nullptr);
    bfn::FirebaseCrashlyticsApi::SetInstance(nullptr);
    // Answered ahead of the start, so the fetch does not have to run into its time-out.
    advertisingId->Answer(bfn::AdvertisingIdConstants::ZeroAdvertisingId);
    auto composer = MakeComposer();
    composer->Initialize();
    ASSERT_TRUE(StepUntil([] { return CrashReportHandler::GetUserMetadata("idfa").has_value(); }, 5));
    EXPECT_EQ(CrashReportHandler::UserMetadata(),
              (std::map<std::string, std::string>{{"external_id", "player-1"}, {"idfa", "00000000-0000-0000-0000-000000000000"}, {"idfv", "device-9"}}));
    // Absent Firebase services are an expected state: the keys still reach the engine's handler,
    // and no error or exception may be logged.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
}

}  // namespace
