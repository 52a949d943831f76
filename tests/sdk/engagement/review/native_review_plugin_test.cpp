/*
 * Replaces the Android review class with a fake and checks the path of a review request: the
 * plugin passes the name of a callback object and a method, and a platform message to that pair
 * later runs the caller's callback. The message takes effect when a frame is stepped. The tests
 * also count open plugin handles and callback objects, to see that handles close right after the
 * call while the object waits for its message.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene_manager.h"
#include "sdk/engagement/review/native_review_plugin.h"
#include "tests/support/engine_test.h"

namespace {

class NativeReviewPluginTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::PluginClass review;
        // Captures the fixture, so each call reads the current value of `failing` and a test can
        // set it after registration.
        review.Constructor([this](const engine::PluginArgs&) {
            auto instance = std::make_shared<engine::PluginObject>(bfn::AndroidNativeReviewPlugin::PluginClassName);
            instance->Method("RequestReview", [this](const engine::PluginArgs& args) -> engine::PluginValue {
                // Thrown before anything is recorded, so a refused request leaves `requested`
                // empty.
                if (failing) throw engine::PluginError("review refused");
                // Every argument has to be a string; std::get throws for another type and the test
                // fails.
                for (const auto& arg : args) requested.push_back(std::get<std::string>(arg));
                return engine::PluginValue{};
            });
            return instance;
        });
        engine::PlatformPlugins::RegisterClass(bfn::AndroidNativeReviewPlugin::PluginClassName, std::move(review));
    }

    static std::size_t CallbackObjects() { return engine::FindObjectsOfType<bfn::NativeReviewCallback>().size(); }

    std::vector<std::string> requested;
    bool failing = false;
};

TEST_F(NativeReviewPluginTest, TheCallbackRunsOnceOnCompleteAndItsObjectGoes) {
    const auto plugin = bfn::NativeReviewPlugin::Create();
    int completed = 0;
    const int openBefore = engine::PlatformPlugins::OpenHandleCount();
    plugin->RequestReview([&] { ++completed; });
    // The handles opened for the call are closed again by the time it returns, although the review
    // is still pending.
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), openBefore);
    EXPECT_EQ(requested, (std::vector<std::string>{"NativeReviewCallback", "OnComplete"}));
    ASSERT_EQ(CallbackObjects(), 1u);
    // The callback takes no arguments, so the text sent along has no effect.
    engine::PlatformMessages::Send("NativeReviewCallback", "OnComplete", "ignored");
    StepFrame();
    EXPECT_EQ(completed, 1);
    StepFrame();
    EXPECT_EQ(CallbackObjects(), 0u);
    // By now the object is gone. A repeated message finds no receiver, and the count has to stay
    // at 1.
    engine::PlatformMessages::Send("NativeReviewCallback", "OnComplete", "");
    StepFrame();
    EXPECT_EQ(completed, 1);
}

TEST_F(NativeReviewPluginTest, AFailingPluginThrowsAndItsObjectWaitsForACompletion) {
    failing = true;
    const auto plugin = bfn::NativeReviewPlugin::Create();
    const int openBefore = engine::PlatformPlugins::OpenHandleCount();
    bool completed = false;
    EXPECT_THROW(plugin->RequestReview([&] { completed = true; }), engine::PluginError);
    // The handles are closed on the way out of the exception too.
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), openBefore);
    // The callback object was made before the call failed and outlives the exception, so a
    // completion sent later still reaches the callback.
    ASSERT_EQ(CallbackObjects(), 1u);
    engine::PlatformMessages::Send("NativeReviewCallback", "OnComplete", "");
    StepFrame();
    EXPECT_TRUE(completed);
}

}  // namespace
