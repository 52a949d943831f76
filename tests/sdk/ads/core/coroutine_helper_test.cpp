/*
 * Checks that CoroutineHelper runs routines between Init and Dispose and refuses them outside that
 * span. A frame-counting routine shows whether work goes on across a scene load and stops after
 * Dispose.
 */
#include <gtest/gtest.h>

#include "engine/scene/routine.h"
#include "engine/scene/scene_manager.h"
#include "sdk/ads/core/coroutine_helper.h"
#include "tests/support/engine_test.h"

namespace {

engine::Routine CountFrames(int& frames) {
    while (true) {
        // The wait comes before the count, so starting the routine adds nothing and three stepped
        // frames give exactly 3.
        co_await engine::NextFrame{};
        ++frames;
    }
}

class CoroutineHelperTest : public lexiburst::test::EngineTest {};

TEST_F(CoroutineHelperTest, RoutinesRunAcrossSceneLoadsUntilDisposed) {
    bfn::CoroutineHelper helper;
    int frames = 0;
    EXPECT_FALSE(helper.StartCoroutine(CountFrames(frames)).IsRunning()) << "nothing before Init";
    helper.Init();
    // A repeated Init must leave the helper able to start routines.
    helper.Init();
    const engine::RoutineHandle counting = helper.StartCoroutine(CountFrames(frames));
    ASSERT_TRUE(counting.IsRunning());
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    StepFrames(3);
    EXPECT_EQ(frames, 3) << "kept across the scene load";
    EXPECT_TRUE(counting.IsRunning());

    helper.Dispose();
    StepFrames(2);
    EXPECT_EQ(frames, 3) << "stopped at once";
    EXPECT_FALSE(counting.IsRunning());
    EXPECT_FALSE(helper.StartCoroutine(CountFrames(frames)).IsRunning());
}

}  // namespace
