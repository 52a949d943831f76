/*
 * Checks the waits that routines use, counted in seconds or frames, and the shared object that
 * hosts routines. Frames and time advance when a test steps them, so it can state exactly on which
 * frame a wait must end.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/waits/coroutine_helper.h"
#include "foundation/waits/wait_for.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::EngineTest;

class WaitForTest : public EngineTest {};

class Host : public engine::Behaviour {};

TEST_F(WaitForTest, EachDurationHasOneCachedWaitPerTimeKind) {
    EXPECT_EQ(&WaitFor::Seconds(0.5f), &WaitFor::Seconds(0.5f));
    EXPECT_NE(static_cast<const void*>(&WaitFor::Seconds(0.5f)),
              static_cast<const void*>(&WaitFor::SecondsRealtime(0.5f)));
    EXPECT_EQ(&WaitFor::SecondsRealtime(0.5f), &WaitFor::SecondsRealtime(0.5f));
    EXPECT_NE(&WaitFor::Seconds(0.5f), &WaitFor::Seconds(0.25f));
    // A quarter is exact in both float and double, so the widened value can be compared directly.
    EXPECT_DOUBLE_EQ(WaitFor::Seconds(0.25f).seconds, 0.25);
    // Odd durations still get one wait each and leave the others alone.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is unequal to itself, so a cache keyed by plain equality would miss it on every call and
    // keep growing.
    EXPECT_EQ(&WaitFor::Seconds(nan), &WaitFor::Seconds(nan));
    EXPECT_EQ(&WaitFor::Seconds(0.0f), &WaitFor::Seconds(-0.0f));
    EXPECT_NE(&WaitFor::Seconds(nan), &WaitFor::Seconds(0.5f));
    // The four entries are 0.5, 0.25, NaN and zero, with both signs of zero sharing one. The
    // realtime wait is not counted here.
    EXPECT_EQ(WaitFor::CachedSeconds.size(), 4u);
}

TEST_F(WaitForTest, AFramesWaitKeepsWaitingForItsCountOfChecks) {
    // Each check uses up one frame, so a count of 2 answers true, true, false, and the remainder
    // stops at 0.
    WaitForFrames wait(2);
    EXPECT_TRUE(wait.keepWaiting());
    EXPECT_TRUE(wait.keepWaiting());
    EXPECT_FALSE(wait.keepWaiting());
    EXPECT_EQ(wait.framesRemaining, 0);
    EXPECT_FALSE(WaitForFrames(0).keepWaiting());
}

TEST_F(WaitForTest, FramesRoutinesLastTheirCountOfFrames) {
    auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
    int ended[4] = {};
    for (int frames = 0; frames < 4; ++frames) {
        // The values are passed as parameters because a coroutine keeps those in its own frame.
        // Captures would be lost with the temporary lambda at the end of the statement.
        host->StartRoutine([](int count, int* flag) -> engine::Routine {
            co_await WaitFor::Frames(count);
            ++*flag;
        }(frames, &ended[frames]));
    }
    EXPECT_EQ(ended[0], 1);  // no wait at all
    EXPECT_EQ(ended[1], 0);
    StepFrame();
    EXPECT_EQ(ended[1], 1);
    EXPECT_EQ(ended[2], 0);
    StepFrame();
    EXPECT_EQ(ended[2], 1);
    EXPECT_EQ(ended[3], 0);
    StepFrame();
    EXPECT_EQ(ended[3], 1);
}

TEST_F(WaitForTest, AsyncFramesCompletesAfterItsYields) {
    // Two yields need two steps, while a count of zero is complete at once.
    auto twice = WaitFor::AsyncFrames(2);
    EXPECT_TRUE(WaitFor::AsyncFrames(0).IsCompletedSuccessfully());
    EXPECT_FALSE(twice.IsCompleted());
    StepFrame();
    EXPECT_FALSE(twice.IsCompleted());
    StepFrame();
    EXPECT_TRUE(twice.IsCompletedSuccessfully());
}

TEST_F(WaitForTest, TheRoutineHostIsMadeOnceAndSurvivesSceneLoads) {
    engine::SceneManager::Register("Empty", [](engine::Scene&) {});
    EXPECT_FALSE(CoroutineHelper::Exists());
    CoroutineHelper& host = CoroutineHelper::Instance();
    EXPECT_TRUE(CoroutineHelper::Exists());
    EXPECT_EQ(&CoroutineHelper::Instance(), &host);
    EXPECT_EQ(host.sceneObject()->name(), "CoroutineHelper");

    int ticks = 0;
    host.StartRoutine([](int* count) -> engine::Routine {
        for (;;) {
            co_await WaitFor::Seconds(1.0f);
            ++*count;
        }
    }(&ticks));
    engine::SceneManager::LoadScene("Empty");
    // Three steps of half a second make 1.5 seconds, so the one-second wait ends once and the next
    // is half done. That tick also shows the routine survived the scene load.
    StepFrames(3, 0.5);
    EXPECT_TRUE(CoroutineHelper::Exists());
    EXPECT_EQ(&CoroutineHelper::Instance(), &host);
    EXPECT_EQ(ticks, 1);

    // A host destroyed by someone is replaced on the next use.
    engine::Destroy(host.sceneObject());
    // The host counts as gone at once, before the next frame, and the reference taken above must
    // not be used any more.
    EXPECT_FALSE(CoroutineHelper::Exists());
    StepFrame();
    EXPECT_NE(CoroutineHelper::Instance().sceneObject(), nullptr);
    EXPECT_TRUE(CoroutineHelper::Exists());
}

}  // namespace
}  // namespace lexiburst
