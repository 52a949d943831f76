/*
 * Follows an id from the Android plug-in to whoever asked for it, through the manager in some
 * tests and straight from the plug-in class in others. A fetch first looks for a cached result;
 * without one it asks the Java side and waits for a message to a receiver object, which is handled
 * on the main thread in the next frame. Between them the tests cover the parsing of the "id;flag"
 * text, the life of the receiver, and the rule that no callback is kept or called once its request
 * is answered, cancelled or failed. Plug-in handles are counted to show that the Java class is
 * released.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/subscription.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/platform/platform_messages.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/advertising_id/advertising_id_manager_factory.h"
#include "sdk/ads/advertising_id/advertising_id_plugin_callback.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/advertising_id/advertising_id_test_support.h"

namespace {

using bfn::AdvertisingIdPluginCallback;
using bfn::AndroidAdvertisingIdPlugin;

// The table of cases below sits outside any fixture and cannot reach the fixture's protected
// constant of the same name.
constexpr const char* Zero = bfn::AdvertisingIdConstants::ZeroAdvertisingId;

// One way for an answer to arrive. When method has no value the cached text must settle the fetch
// alone, and the text field is unused.
struct FetchCase {
    std::string name;
    std::optional<std::string> cached;
    std::optional<std::string> method;  // the message sent after the fetch began
    std::string text;
    std::string expected;
    // The receiver object is made only when the answer has to come by message; a cached result
    // needs none.
    bool receiverMade;
    std::size_t warnings;
};

// Shows a failing row by its name.
void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }

class AndroidAdvertisingIdPluginTest : public advertising_id_test::AndroidAdvertisingIdTest {
protected:
    static bool ReceiverExists() { return engine::FindObjectOfType<AdvertisingIdPluginCallback>(true) != nullptr; }
};

class AndroidAdvertisingIdPluginFetchTest : public AndroidAdvertisingIdPluginTest,
                                            public ::testing::WithParamInterface<FetchCase> {};

TEST_P(AndroidAdvertisingIdPluginFetchTest, AFetchTakesTheIdOfTheCachedResultOrOfTheMessage) {
    const FetchCase& row = GetParam();
    plugin.cached = row.cached;
    plugin.Register();
    const auto manager = bfn::AdvertisingIdManagerFactory::Create();
    const auto fetch = manager->FetchAdvertisingId(10000, true);
    if (row.method) {
        // A row with a message must still be waiting here after exactly one ask, which proves that
        // the result comes from the message and not from the cache.
        EXPECT_FALSE(fetch.IsCompleted());
        EXPECT_EQ(plugin.asked, 1);
        engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, *row.method, row.text);
        StepFrame();
    } else {
        EXPECT_EQ(plugin.asked, 0) << "a cached result is not asked for again";
    }
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(fetch.GetResult(), row.expected);
    EXPECT_EQ(manager->AdvertisingId(), row.expected);
    EXPECT_EQ(ReceiverExists(), row.receiverMade);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), row.warnings);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
}

// The flag says whether tracking is limited. "abc;false" gives abc, and "abc;TRUE" gives the zero
// id without a warning, since that is a valid answer. Text that cannot be split into one id and
// one boolean, such as "abc", ";false", "abc;yes" or "abc;false;x", also gives the zero id but
// logs one warning, as an error message does. In none of these rows does the fetch itself fail.
INSTANTIATE_TEST_SUITE_P(
    Rows, AndroidAdvertisingIdPluginFetchTest,
    ::testing::Values(FetchCase{"CachedWithTrackingAllowed", "abc;false", std::nullopt, "", "abc", false, 0},
                      FetchCase{"CachedWithTrackingLimited", "abc;TRUE", std::nullopt, "", Zero, false, 0},
                      FetchCase{"CachedFlagInAnyCase", "abc;False", std::nullopt, "", "abc", false, 0},
                      FetchCase{"AnsweredByMessage", std::nullopt, "OnSuccess", "abc;false", "abc", true, 0},
                      FetchCase{"AnEmptyCacheCountsAsNone", "", "OnSuccess", "abc;false", "abc", true, 0},
                      FetchCase{"AnErrorMessage", std::nullopt, "OnError", "x", Zero, true, 1},
                      FetchCase{"NoFlag", "abc", std::nullopt, "", Zero, false, 1},
                      FetchCase{"NoId", ";false", std::nullopt, "", Zero, false, 1},
                      FetchCase{"AFlagThatIsNoBoolean", std::nullopt, "OnSuccess", "abc;yes", Zero, true, 1},
                      FetchCase{"MoreThanOneSeparator", std::nullopt, "OnSuccess", "abc;false;x", Zero, true, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(AndroidAdvertisingIdPluginTest, TheReceiverIsMadeOnceAndOutlivesASceneLoad) {
    plugin.Register();
    const auto manager = bfn::AdvertisingIdManagerFactory::Create();
    const auto first = manager->FetchAdvertisingId(10000, false);
    // The scene is loaded while the fetch is pending. If the receiver went with the old scene, the
    // message would find no one and the fetch would wait for its time-out.
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    ASSERT_TRUE(ReceiverExists());
    engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, "OnSuccess", "abc;false");
    StepFrame();
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), "abc");

    // With nothing cached, the second fetch asks the Java side again, so asked is 2, but it has to
    // reuse the receiver. A second object of that name would make the target of a message unclear.
    const auto second = manager->FetchAdvertisingId(10000, false);
    EXPECT_EQ(plugin.asked, 2);
    std::vector<engine::SceneObject*> receivers;
    for (auto* callback : engine::FindObjectsOfType<AdvertisingIdPluginCallback>(true))
        receivers.push_back(callback->sceneObject());
    EXPECT_EQ(receivers.size(), 1u);
    EXPECT_EQ(receivers.at(0)->name(), "AdvertisingIdPluginCallback");
    engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, "OnSuccess", "def;false");
    StepFrame();
    EXPECT_EQ(second.GetResult(), "def");
}

TEST_F(AndroidAdvertisingIdPluginTest, AResultSentFromAWorkerCompletesTheFetchOnTheMainThreadInTheNextFrame) {
    plugin.Register();
    const auto manager = bfn::AdvertisingIdManagerFactory::Create();
    // Starts as the id of no thread, so the last check fails both when the handler never ran and
    // when it ran on the worker.
    std::thread::id changedOn;
    const engine::Subscription subscription = manager->AddAdvertisingIdChangedHandler(
        [&](const std::string&) { changedOn = std::this_thread::get_id(); });
    const auto fetch = manager->FetchAdvertisingId(10000, true);
    std::thread worker(
        [] { engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, "OnSuccess", "abc;false"); });
    // Joining first means the message has surely been sent when the next check runs. The fetch is
    // then incomplete because the message waits for a frame, not because the worker was slow.
    worker.join();
    EXPECT_FALSE(fetch.IsCompleted()) << "nothing runs on the worker";
    StepFrame();
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(fetch.GetResult(), "abc");
    EXPECT_EQ(changedOn, std::this_thread::get_id());
}

TEST_F(AndroidAdvertisingIdPluginTest, AResultWithNoFetchPendingChangesNothing) {
    WriteStored("old");
    plugin.Register();
    const auto manager = bfn::AdvertisingIdManagerFactory::Create();
    Listen(*manager);
    // This fetch makes the receiver, so the later messages have somewhere to arrive. Its answer
    // equals the stored id and changes nothing, so an entry in changes could come only from the
    // late ones.
    const auto fetch = manager->FetchAdvertisingId(10000, true);
    engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, "OnSuccess", "old;false");
    StepFrame();
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());

    engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, "OnSuccess", "late;false");
    engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, "OnError", "late");
    StepFrames(2);
    EXPECT_EQ(manager->AdvertisingId(), "old");
    EXPECT_EQ(ReadStored(), "old");
    EXPECT_TRUE(changes.empty());
}

// Two requests wait on the same plug-in, one with a token. Cancelling removes its callback at
// once, taking the count from 2 to 1 before any message arrives. That matters because the callback
// may refer to things its caller has already let go. The other request is still answered.
TEST_F(AndroidAdvertisingIdPluginTest, ACallbackWhoseTokenIsCancelledIsDroppedAndNeverCalled) {
    plugin.Register();
    AndroidAdvertisingIdPlugin androidPlugin(bfn::LoggerFactory::Default()->GetLogger());
    engine::CancellationTokenSource cancellation;
    std::vector<std::string> heard;
    androidPlugin.RequestAdvertisingId([&](const std::string& id, bool) { heard.push_back("first " + id); },
                                       cancellation.Token());
    androidPlugin.RequestAdvertisingId([&](const std::string& id, bool) { heard.push_back("second " + id); });
    EXPECT_EQ(androidPlugin.PendingCount(), 2u);
    cancellation.Cancel();
    EXPECT_EQ(androidPlugin.PendingCount(), 1u);
    engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, "OnSuccess", "abc;false");
    StepFrame();
    EXPECT_EQ(heard, std::vector<std::string>{"second abc"});
    EXPECT_EQ(androidPlugin.PendingCount(), 0u);
}

// Used directly, the plug-in lets the error out of the call. The callback must be gone by then, or
// the next answer would call it for a request that its caller already saw fail. The message sent
// afterwards checks just that.
TEST_F(AndroidAdvertisingIdPluginTest, AThrowingAskKeepsNoCallbackAndReleasesTheClass) {
    plugin.throwOnAsk = true;
    plugin.Register();
    AndroidAdvertisingIdPlugin androidPlugin(bfn::LoggerFactory::Default()->GetLogger());
    bool called = false;
    EXPECT_THROW(androidPlugin.RequestAdvertisingId([&](const std::string&, bool) { called = true; }),
                 engine::PluginError);
    EXPECT_EQ(androidPlugin.PendingCount(), 0u);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
    engine::PlatformMessages::Send(AdvertisingIdPluginCallback::ObjectName, "OnSuccess", "abc;false");
    StepFrame();
    EXPECT_FALSE(called);
}

// No plug-in class is registered here, so the status and the grant must come without the Java
// side. The callback runs before RequestAuthorization returns, and no frame is stepped.
TEST_F(AndroidAdvertisingIdPluginTest, AuthorisationIsAlwaysGrantedAtOnce) {
    AndroidAdvertisingIdPlugin androidPlugin(bfn::LoggerFactory::Default()->GetLogger());
    EXPECT_EQ(androidPlugin.Status(), bfn::AuthorizationStatus::Authorized);
    std::vector<bfn::AuthorizationStatus> heard;
    androidPlugin.RequestAuthorization([&](bfn::AuthorizationStatus status) { heard.push_back(status); });
    EXPECT_EQ(heard, std::vector<bfn::AuthorizationStatus>{bfn::AuthorizationStatus::Authorized});
}

}  // namespace
