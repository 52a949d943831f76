/*
 * Checks how one SetMetadata call spreads over several crash-report sinks. The engine's sink
 * stores a key at once, while the Firebase sink holds keys back until its dependency check
 * succeeds and drops them when Firebase is unavailable. Fakes installed in SetUp decide how that
 * check ends. A failure in Firebase must not keep a key from the engine's handler.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/crash_report_handler.h"
#include "sdk/analytics/crash_reporting/crashlytics.h"
#include "sdk/analytics/crash_reporting/crashlytics_sinks.h"
#include "sdk/analytics/sinks/vendor/firebase_analytics_api.h"
#include "sdk/analytics/sinks/vendor/firebase_crashlytics_api.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/sinks/vendor_fakes.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::FirebaseDependencyStatus;
using engine::CrashReportHandler;
using engine::LogLevel;
using vendor_test::CheckAnswer;
using Keys = std::vector<std::string>;

// Lets several sinks write into one journal, so that their order relative to each other can be
// compared. The journal is held by reference and must outlive the sink.
class JournalSink final : public bfn::ICrashlyticsSink {
public:
    JournalSink(std::string label, Keys& journal) : _label(std::move(label)), _journal(journal) {}
    void SetMetadata(const std::string& key, const std::string& value) override {
        _journal.push_back(_label + ":" + key + "=" + value);
    }

private:
    std::string _label;
    Keys& _journal;
};

class CrashlyticsTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        bfn::FirebaseAnalyticsApi::SetInstance(firebase);
        bfn::FirebaseCrashlyticsApi::SetInstance(crashlytics);
    }

    // Firebase first, then the engine's handler, as the composer wires them.
    bfn::Crashlytics MakeCrashlytics() {
        auto& factory = *bfn::LoggerFactory::Default();
        // The order of this list is the order of delivery, so the engine's sink runs after
        // Firebase has had its turn, and whatever Firebase does must not stop it.
        return bfn::Crashlytics({std::make_shared<bfn::FirebaseCrashlyticsSink>(factory),
                                 std::make_shared<bfn::EngineCrashReportSink>(factory)});
    }

    std::shared_ptr<vendor_test::RecordingFirebaseAnalyticsApi> firebase =
        std::make_shared<vendor_test::RecordingFirebaseAnalyticsApi>();
    std::shared_ptr<vendor_test::RecordingFirebaseCrashlyticsApi> crashlytics =
        std::make_shared<vendor_test::RecordingFirebaseCrashlyticsApi>();
};

TEST_F(CrashlyticsTest, EachPairReachesEverySinkInOrder) {
    Keys journal;
    bfn::Crashlytics fanOut({std::make_shared<JournalSink>("first", journal), std::make_shared<JournalSink>("second", journal)});
    fanOut.SetMetadata("ad_type", "rewarded");
    fanOut.SetMetadata("network", "admob");
    // Delivery goes pair by pair: both sinks get ad_type before either gets network.
    EXPECT_EQ(journal, (Keys{"first:ad_type=rewarded", "second:ad_type=rewarded", "first:network=admob",
                             "second:network=admob"}));
}

TEST_F(CrashlyticsTest, AKeyReachesFirebaseAndTheEngineHandler) {
    auto reporter = MakeCrashlytics();
    reporter.SetMetadata("ad_type", "banner");
    // No frame is stepped, so with the fake's default answer the key must arrive within the call.
    EXPECT_EQ(crashlytics->keys, (Keys{"ad_type=banner"}));
    EXPECT_EQ(CrashReportHandler::GetUserMetadata("ad_type"), "banner");
}

TEST_F(CrashlyticsTest, WithFirebaseUnavailableOnlyTheEngineHandlerHasTheKey) {
    firebase->status = FirebaseDependencyStatus::UnavailableMissing;
    auto reporter = MakeCrashlytics();
    reporter.SetMetadata("ad_type", "banner");
    // Gives a delayed write the chance to show itself. Without these frames an empty list would
    // prove little.
    StepFrames(2);
    EXPECT_TRUE(crashlytics->keys.empty());
    EXPECT_EQ(CrashReportHandler::GetUserMetadata("ad_type"), "banner");
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);  // dropped silently
}

TEST_F(CrashlyticsTest, AKeySetDuringTheCheckReachesFirebaseOnceItSucceeds) {
    // Chosen before the reporter is built, so that the check is still open when the keys are set.
    firebase->answer = CheckAnswer::Late;
    auto reporter = MakeCrashlytics();
    reporter.SetMetadata("external_id", "player-1");
    reporter.SetMetadata("idfv", "device-9");
    EXPECT_EQ(CrashReportHandler::GetUserMetadata("external_id"), "player-1");  // the engine's at once
    StepFrames(3);
    EXPECT_TRUE(crashlytics->keys.empty());

    firebase->Answer(FirebaseDependencyStatus::Available);
    // The sink keeps early keys and writes them when the answer comes, some frames later at most
    // and in the order in which they were set.
    ASSERT_TRUE(StepUntil([&] { return crashlytics->keys.size() == 2; }, 5));
    EXPECT_EQ(crashlytics->keys, (Keys{"external_id=player-1", "idfv=device-9"}));
    // Both keys wait on one dependency check; the second does not start another.
    EXPECT_EQ(firebase->checks, 1);
}

TEST_F(CrashlyticsTest, AFailingFirebaseKeyIsLoggedAndTheEngineHandlerStillHasIt) {
    crashlytics->throwOnSet = true;
    auto reporter = MakeCrashlytics();
    // The sink catches what the Crashlytics API throws and logs it with key and value. If the
    // exception escaped, the engine's sink, next in line, would miss the key.
    EXPECT_NO_THROW(reporter.SetMetadata("network", "admob"));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[BFNSDK][Crashlytics]<FirebaseCrashlyticsSink> Failed to set metadata for key 'network' and "
                               "value 'admob' with error: Crashlytics is not running"));
    EXPECT_EQ(CrashReportHandler::GetUserMetadata("network"), "admob");
}

TEST_F(CrashlyticsTest, TheEngineHandlerKeepsTheLastValueOfAKey) {
    firebase->status = FirebaseDependencyStatus::UnavailableMissing;
    auto reporter = MakeCrashlytics();
    reporter.SetMetadata("ad_type", "interstitial");
    reporter.SetMetadata("ad_type", "rewarded");
    // Comparing the whole map shows that the second value replaced the first and left no other
    // entry behind.
    EXPECT_EQ(CrashReportHandler::UserMetadata(), (std::map<std::string, std::string>{{"ad_type", "rewarded"}}));
}

}  // namespace
