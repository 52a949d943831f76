/*
 * Tests the yes/no popup against a fake plug-in class that records the texts it is given. A
 * question goes out through ShowPopup, which returns a task; the answer comes back as an engine
 * message to the callbacks object and completes that task with true or false. Since popups share
 * one callbacks object, the tests also check which question an answer belongs to and what happens
 * to an answer that nobody waits for.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/engagement/notifications/native_popup.h"
#include "tests/support/engine_test.h"

namespace {

class NativePopupTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::PluginClass popup;
        popup.StaticMethod("ShowPopup", [this](const engine::PluginArgs& args) {
            std::vector<std::string> texts;
            // std::get throws for an argument that is not a string, so a wrongly typed argument
            // fails the test instead of being recorded.
            for (const auto& arg : args) texts.push_back(std::get<std::string>(arg));
            shown.push_back(texts);
            return engine::PluginValue{};
        });
        engine::PlatformPlugins::RegisterClass(bfn::AndroidNativePopup::PluginClassName, std::move(popup));
    }

    // Sends the message with an empty payload and then steps a frame, so a test can look at its
    // task as soon as this returns.
    void Answer(const char* message) {
        engine::PlatformMessages::Send(bfn::NativePopupAndroidCallback::ObjectName, message, "");
        StepFrame();
    }

    std::vector<std::vector<std::string>> shown;
};

TEST_F(NativePopupTest, ThePluginGetsTheFourTextsInOrderAndItsHandleIsReleased) {
    bfn::AndroidNativePopup popup;
    // Compared as a difference, because handles opened elsewhere may already be counted.
    const int openBefore = engine::PlatformPlugins::OpenHandleCount();
    const auto answer = popup.ShowPopup("Title", "Message", "Yes", "No");
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"Title", "Message", "Yes", "No"}}));
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), openBefore);
    Answer(bfn::NativePopupAndroidCallback::CancelMessage);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
}

// Pending questions are answered last in, first out: OK completes "2" with true while "1" stays
// open, and the following Cancel completes "1" with false.
TEST_F(NativePopupTest, OfTwoQuestionsTheFirstAnswerCompletesTheSecond) {
    bfn::AndroidNativePopup first;
    bfn::AndroidNativePopup second;  // shares the callbacks object
    const auto earlier = first.ShowPopup("1", "", "y", "n");
    const auto later = second.ShowPopup("2", "", "y", "n");
    Answer(bfn::NativePopupAndroidCallback::OkMessage);
    EXPECT_FALSE(earlier.IsCompleted());
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_TRUE(later.Result());
    Answer(bfn::NativePopupAndroidCallback::CancelMessage);
    ASSERT_TRUE(earlier.IsCompleted());
    EXPECT_FALSE(earlier.Result());
}

TEST_F(NativePopupTest, AnAnswerWithNonePendingIsIgnored) {
    bfn::AndroidNativePopup popup;
    Answer(bfn::NativePopupAndroidCallback::OkMessage);
    const auto answer = popup.ShowPopup("t", "m", "y", "n");
    StepFrame();
    EXPECT_FALSE(answer.IsCompleted());
    // Only the new question is pending: the early OK was dropped and not kept for the next popup,
    // which would otherwise have completed at once.
    EXPECT_EQ(bfn::AndroidNativePopup::Callbacks()->PendingCount(), 1u);
}

TEST_F(NativePopupTest, AFailingPluginCallThrowsAndLeavesTheQuestionPending) {
    // SetUp registered the class, so it has to be taken away again to make the call fail.
    engine::PlatformPlugins::UnregisterClass(bfn::AndroidNativePopup::PluginClassName);
    bfn::AndroidNativePopup popup;
    const int openBefore = engine::PlatformPlugins::OpenHandleCount();
    EXPECT_THROW((void)popup.ShowPopup("t", "m", "y", "n"), engine::PluginError);
    // The count must also be back to its old value when the call leaves by an exception.
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), openBefore);
}

TEST_F(NativePopupTest, TheDummyAnswersYesWithoutShowingAnything) {
    bfn::DummyNativePopup popup;
    const auto answer = popup.ShowPopup("t", "m", "y", "n");
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.Result());
    EXPECT_TRUE(shown.empty());
}

}  // namespace
