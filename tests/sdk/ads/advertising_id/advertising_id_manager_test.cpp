#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform_messages.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/ads/advertising_id/advertising_id_manager.h"
#include "sdk/ads/advertising_id/advertising_id_manager_factory.h"
#include "sdk/ads/advertising_id/advertising_id_plugin_callback.h"
#include "sdk/ads/advertising_id/dummy_advertising_id_plugin.h"
#include "sdk/core/data/persistent_raw_data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/advertising_id/advertising_id_test_support.h"

namespace {

using bfn::AdvertisingIdPluginCallback;
using bfn::AuthorizationStatus;

class AdvertisingIdManagerTest : public advertising_id_test::AndroidAdvertisingIdTest {
protected:
    // Subscribes before handing the manager out, so changes holds each announcement from the first
    // fetch on. Write the stored id before calling this.
    std::shared_ptr<bfn::IAdvertisingIdManager> Make() {
        auto manager = bfn::AdvertisingIdManagerFactory::Create();
        Listen(*manager);
        return manager;
    }

    // Plays the part of the Java side answering by message. The text is the id, a semicolon and
    // the flag for limited tracking, and the fetch completes only after a following StepFrame.
    static void Answer(const std::string& text) {
        engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, "OnSuccess", text);
    }
};

TEST_F(AdvertisingIdManagerTest, AStartGivesTheStoredIdBeforeAnyFetchElseTheZeroId) {
    // Each Create() gives a manager that reads the store afresh; otherwise the second one here
    // would still show the zero id. A missing file is a normal first start and logs no warning.
    EXPECT_EQ(bfn::AdvertisingIdManagerFactory::Create()->AdvertisingId(), Zero);
    WriteStored("old");
    EXPECT_EQ(bfn::AdvertisingIdManagerFactory::Create()->AdvertisingId(), "old");
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AdvertisingIdManagerTest, ANewIdIsSavedAloneAndAnnouncedOnceWhenAsked) {
    WriteStored("old");
    plugin.cached = "new;false";
    plugin.Register();
    const auto manager = Make();
    // A cached result answers inside the call, so the task is already complete and GetResult()
    // needs no frame. The second argument asks for the change event.
    EXPECT_EQ(manager->FetchAdvertisingId(10000, true).GetResult(), "new");
    EXPECT_EQ(ReadStored(), "new") << "the id text alone, no line end";
    EXPECT_EQ(changes, std::vector<std::string>{"new"});

    EXPECT_EQ(manager->FetchAdvertisingId(10000, true).GetResult(), "new");
    EXPECT_EQ(changes, std::vector<std::string>{"new"}) << "the same id again is no change";
}

TEST_F(AdvertisingIdManagerTest, WithoutTheEventAskedANewIdIsSavedButNotAnnounced) {
    WriteStored("old");
    plugin.cached = "new;false";
    plugin.Register();
    const auto manager = Make();
    EXPECT_EQ(manager->FetchAdvertisingId(10000, false).GetResult(), "new");
    EXPECT_EQ(ReadStored(), "new");
    EXPECT_EQ(manager->AdvertisingId(), "new");
    EXPECT_TRUE(changes.empty());
}

TEST_F(AdvertisingIdManagerTest, TheSameIdFetchedSavesNothing) {
    WriteStored("old");
    plugin.cached = "old;false";
    plugin.Register();
    // The manager already holds "old" once it is made, so deleting the file afterwards does not
    // make the fetched "old" look new.
    const auto manager = Make();
    std::filesystem::remove(StoredPath());  // a save would bring it back
    EXPECT_EQ(manager->FetchAdvertisingId(10000, true).GetResult(), "old");
    EXPECT_EQ(ReadStored(), std::nullopt);
    EXPECT_TRUE(changes.empty());
}

TEST_F(AdvertisingIdManagerTest, ASilentPlugInTimesOutAtTenSecondsIntoTheZeroId) {
    WriteStored("abc");
    plugin.Register();
    const auto manager = Make();
    const auto fetch = manager->FetchAdvertisingId(10000, true);
    // The two steps add up to exactly 10.000 seconds, the 10000 ms limit, which pins the time-out
    // to that moment and not a frame earlier. A time-out is a normal result: the task succeeds,
    // and the zero id replaces "abc" in memory and on disk and is announced.
    StepFrame(9.999);
    EXPECT_FALSE(fetch.IsCompleted()) << "still waiting at 9,999 ms";
    StepFrame(0.001);
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(fetch.GetResult(), Zero);
    EXPECT_EQ(manager->AdvertisingId(), Zero);
    EXPECT_EQ(ReadStored(), Zero);
    EXPECT_EQ(changes, std::vector<std::string>{Zero});

    Answer("late;false");  // after the time-out: too late to count
    StepFrames(2);
    EXPECT_EQ(manager->AdvertisingId(), Zero);
    EXPECT_EQ(changes, std::vector<std::string>{Zero});
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AdvertisingIdManagerTest, OverlappingFetchesAllTakeTheOneAnswer) {
    WriteStored("old");
    plugin.Register();
    const auto manager = Make();
    // The first fetch would time out at 10 s and the second, begun at 5 s, at 15 s. The answer
    // comes at 9 s, inside both limits. The later 10 s step passes both, so a time-out still
    // running would show up as a zero id in changes.
    const auto first = manager->FetchAdvertisingId(10000, true);
    StepFrame(5.0);
    const auto second = manager->FetchAdvertisingId(10000, true);
    StepFrame(4.0);
    Answer("new;false");
    StepFrame();
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), "new");
    EXPECT_EQ(second.GetResult(), "new");
    StepFrame(10.0);  // past both time-outs
    EXPECT_EQ(changes, std::vector<std::string>{"new"}) << "nothing zero, and the change once";
    EXPECT_EQ(ReadStored(), "new");
}

// The plug-in is deliberately not registered. The error is kept in the returned task and is not
// thrown by the call, so callers have to look at the task. The baselines are taken before the
// fetch to show that it leaves no open handle and, after one frame, no pending delay.
TEST_F(AdvertisingIdManagerTest, AMissingPlugInFaultsTheFetchAndLeavesEverythingAsItWas) {
    WriteStored("old");
    const int handles = engine::PlatformPlugins::OpenHandleCount();
    const std::size_t delays = engine::TaskScheduler::PendingDelayCount();
    const auto manager = Make();
    const auto fetch = manager->FetchAdvertisingId(10000, true);
    ASSERT_TRUE(fetch.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(fetch.Exception()), engine::PluginError);
    EXPECT_EQ(manager->AdvertisingId(), "old");
    EXPECT_EQ(ReadStored(), "old");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), handles);
    StepFrame();
    EXPECT_EQ(engine::TaskScheduler::PendingDelayCount(), delays);
}

TEST_F(AdvertisingIdManagerTest, AnAnswerInTimeLeavesNoDelayBehind) {
    plugin.Register();
    // Counted before the fetch starts its time-out. An answer has to cancel that delay, or each
    // fetch would leave one waiting for its full ten seconds.
    const std::size_t delays = engine::TaskScheduler::PendingDelayCount();
    const auto manager = Make();
    const auto fetch = manager->FetchAdvertisingId(10000, false);
    Answer("abc;false");
    StepFrames(2);
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(engine::TaskScheduler::PendingDelayCount(), delays);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
}

// Counts the calls, so a test can tell one notice from two.
class RecordingListener final : public bfn::IAdvertisingIdAnalyticsEventListener {
public:
    void OnAdvertisingIdConsentGranted() override { ++granted; }
    int granted = 0;
};

TEST_F(AdvertisingIdManagerTest, AuthorisationOnAndroidCompletesAtOnceAndTellsTheListenerOnce) {
    const auto manager = Make();
    EXPECT_EQ(manager->Status(), AuthorizationStatus::Authorized);
    const auto unheard = manager->Authorize();  // no listener yet: told to no one
    ASSERT_TRUE(unheard.IsCompletedSuccessfully());
    EXPECT_EQ(unheard.GetResult(), AuthorizationStatus::Authorized);

    const auto listener = std::make_shared<RecordingListener>();
    manager->RegisterAnalyticsEventListener(listener);
    const auto answer = manager->Authorize();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.GetResult(), AuthorizationStatus::Authorized);
    // Two authorisations ran but only the second had a listener. A count of 1 shows that the
    // earlier grant is not replayed on registration.
    EXPECT_EQ(listener->granted, 1);
}

TEST_F(AdvertisingIdManagerTest, OffAndroidTheDummyPlugInHasOnlyTheZeroId) {
    // Has to be set before Make(), because SetUp chose Android and the factory picks the plug-in
    // when it creates the manager.
    engine::Application::platform = engine::RuntimePlatform::LinuxPlayer;
    const auto manager = Make();
    const auto fetch = manager->FetchAdvertisingId(10000, true);
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(fetch.GetResult(), Zero);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "AdvertisingId")) << "the zero id is the stored default";
}

TEST(DummyAdvertisingIdPluginTest, AnswersAuthorisedAndTheZeroIdOnlyWhenGivenACallback) {
    bfn::DummyAdvertisingIdPlugin plugin;
    EXPECT_EQ(plugin.Status(), AuthorizationStatus::Authorized);
    std::vector<std::string> heard;
    plugin.RequestAuthorization([&](AuthorizationStatus status) { heard.push_back(bfn::ToString(status)); });
    plugin.RequestAdvertisingId(
        [&](const std::string& id, bool tracking) { heard.push_back(id + (tracking ? " tracked" : " untracked")); });
    // Empty callbacks must be skipped, since calling an empty std::function throws. The two
    // entries in heard come from the first two calls, which answer before they return.
    plugin.RequestAuthorization({});
    plugin.RequestAdvertisingId({});
    EXPECT_EQ(heard, (std::vector<std::string>{"Authorized", std::string(bfn::AdvertisingIdConstants::ZeroAdvertisingId) +
                                                                 " untracked"}));
}

TEST(AuthorizationStatusTest, NamesAndNumbers) {
    EXPECT_EQ(bfn::ToString(AuthorizationStatus::NotDetermined), "NotDetermined");
    EXPECT_EQ(bfn::ToString(AuthorizationStatus::Restricted), "Restricted");
    EXPECT_EQ(bfn::ToString(AuthorizationStatus::Denied), "Denied");
    EXPECT_EQ(bfn::ToString(AuthorizationStatus::Authorized), "Authorized");
    EXPECT_EQ(static_cast<int>(AuthorizationStatus::Authorized), 3);
    // A value outside the named ones turns into its number as text, so an unexpected status can
    // still be read in a log.
    EXPECT_EQ(bfn::ToString(static_cast<AuthorizationStatus>(7)), "7");
}

}  // namespace
