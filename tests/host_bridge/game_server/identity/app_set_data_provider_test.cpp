/*
 * Drives the app set id provider against a fake plug-in class, so a test decides whether a cached
 * id exists and when an answer arrives. The fake returns the fixture's cached value, or notes
 * which object and method it was told to answer to and gives nothing back. The test then plays the
 * platform's part: it sends a message to the receiver object by name and steps frames until the
 * pending answer completes.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene_manager.h"
#include "host_bridge/game_server/identity/app_set_data_provider.h"
#include "tests/support/engine_test.h"

namespace {

using engine::PlatformPlugins;
using engine::PluginArgs;
using engine::PluginValue;
using lexiburst::AndroidAppSetDataProvider;
using lexiburst::AppSetDataProvider;
using lexiburst::AppSetDataReceiver;

class AppSetDataProviderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Set before Create runs below, because the tests expect the provider that talks to the
        // plug-in. The off-Android test sets another platform and creates a provider of its own.
        engine::Application::platform = engine::RuntimePlatform::Android;
        engine::PluginClass plugin;
        plugin.StaticMethod("getCachedAppSetId", [this](const PluginArgs&) -> PluginValue {
            // An empty variant means no cached id, which sends the provider on to getAppSetId.
            if (!cached) return std::monostate{};
            return *cached;
        });
        plugin.StaticMethod("getAppSetId", [this](const PluginArgs& args) -> PluginValue {
            // Joins the object name and the method name with a dot, so one request becomes one
            // entry such as Host_AppSetIdReceiver.OnCompleted, and the length of the list is the
            // number of requests.
            asked.push_back(std::get<std::string>(args.at(0)) + "." + std::get<std::string>(args.at(1)));
            return std::monostate{};
        });
        PlatformPlugins::RegisterClass(AndroidAppSetDataProvider::PluginClassName, std::move(plugin));
        provider = AppSetDataProvider::Create();
    }

    void TearDown() override {
        // Runs after each test of the fixture, so the plug-in handle must also be given back on
        // the path where the plug-in throws.
        EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0) << "the plug-in class is released";
        EngineTest::TearDown();
    }

    static bool ReceiverExists() { return engine::FindObjectOfType<AppSetDataReceiver>(true) != nullptr; }

    // Read by the fake at call time, so a test can still set it after SetUp, as long as it does so
    // before its request.
    std::optional<std::string> cached;
    std::vector<std::string> asked;
    std::shared_ptr<lexiburst::IAppSetIdProvider> provider;
};

TEST_F(AppSetDataProviderTest, ACachedIdAnswersAtOnceWithoutAReceiver) {
    cached = "set-cached";
    const auto answer = provider->GetAppSetId();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.GetResult(), "set-cached");
    EXPECT_FALSE(ReceiverExists());
    EXPECT_TRUE(asked.empty());
}

TEST_F(AppSetDataProviderTest, RequestsWhileThePlugInIsSilentShareTheOneAnswerSentByMessage) {
    const auto first = provider->GetAppSetId();
    const auto second = provider->GetAppSetId();
    EXPECT_EQ(asked, std::vector<std::string>{"Host_AppSetIdReceiver.OnCompleted"}) << "the plug-in is asked once";
    EXPECT_TRUE(ReceiverExists());
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0) << "not held while waiting";
    // Frames alone must not complete the answer while no message has come.
    StepFrames(3);
    EXPECT_FALSE(first.IsCompleted());

    engine::PlatformMessages::Send(AppSetDataReceiver::ObjectName, AppSetDataReceiver::MethodName, "set-42");
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 5));
    EXPECT_EQ(first.GetResult(), "set-42");
    EXPECT_EQ(second.GetResult(), "set-42");
    EXPECT_FALSE(ReceiverExists());

    // The fake still has no cached id here, so this answer has to come from what the provider kept
    // from the message.
    const auto later = provider->GetAppSetId();
    ASSERT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(later.GetResult(), "set-42");
    EXPECT_EQ(asked.size(), 1u) << "a known id is not asked for again";
}

TEST_F(AppSetDataProviderTest, ASilentPlugInIsGivenUpAfterTenSecondsAndALateAnswerFindsNobody) {
    const auto answer = provider->GetAppSetId();
    StepFrames(99, 0.1);  // 9.9 s
    EXPECT_FALSE(answer.IsCompleted());
    // 9.9 s have passed by now, so the answer has to complete shortly after. Giving up is a normal
    // completion: GetResult returns a value here and does not throw.
    ASSERT_TRUE(StepUntil([&] { return answer.IsCompleted(); }, 5, 0.1));
    EXPECT_EQ(answer.GetResult(), "");
    EXPECT_FALSE(ReceiverExists());

    engine::PlatformMessages::Send(AppSetDataReceiver::ObjectName, AppSetDataReceiver::MethodName, "set-late");
    StepFrame();
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Warning, "no live object named \"Host_AppSetIdReceiver\""));

    // Nothing was learnt, so the next request asks again.
    const auto again = provider->GetAppSetId();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(again.IsCompleted());
    engine::PlatformMessages::Send(AppSetDataReceiver::ObjectName, AppSetDataReceiver::MethodName, "set-7");
    ASSERT_TRUE(StepUntil([&] { return again.IsCompleted(); }, 5));
    EXPECT_EQ(again.GetResult(), "set-7");
}

TEST_F(AppSetDataProviderTest, OffAndroidTheAnswerIsEmptyAtOnce) {
    engine::Application::platform = engine::RuntimePlatform::LinuxPlayer;
    const auto answer = AppSetDataProvider::Create()->GetAppSetId();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.GetResult(), "");
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(ReceiverExists());
}

TEST_F(AppSetDataProviderTest, APlugInErrorReachesTheCallerAndLeavesNoReceiver) {
    engine::PluginClass broken;
    broken.StaticMethod("getCachedAppSetId", [](const PluginArgs&) -> PluginValue { return std::monostate{}; });
    broken.StaticMethod("getAppSetId", [](const PluginArgs&) -> PluginValue { throw engine::PluginError("no service"); });
    // Registered under the same class name after the provider was created, so the provider meets
    // this class only if it looks the name up when a request is made.
    PlatformPlugins::RegisterClass(AndroidAppSetDataProvider::PluginClassName, std::move(broken));
    const auto answer = provider->GetAppSetId();
    // No frame is stepped first: the error is already held in the answer, and GetResult throws it
    // again, while the GetAppSetId call itself returns normally.
    ASSERT_TRUE(answer.IsFaulted());
    EXPECT_THROW(answer.GetResult(), engine::PluginError);
    EXPECT_FALSE(ReceiverExists());
}

}  // namespace
