/*
 * Runs the lifecycle composer on the test engine and checks that frames, pause and focus changes
 * reach its subscribers, that its second ticker counts scaled time, and that awaited engine waits
 * complete or are cancelled. The fixture owns the composer, and tests make things happen by
 * stepping frames or by changing the engine's static state.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/operation_cancelled_exception.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/core/lifecycle/app_lifecycle_composer.h"
#include "tests/support/engine_test.h"

namespace {

class LifecycleTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override { composer = std::make_unique<bfn::AppLifecycleComposer>(); }
    void TearDown() override {
        // The composer has to go first, while the engine that the base class tears down is still
        // there.
        composer.reset();
        EngineTest::TearDown();
    }
    // Steps frames of the given deltas and returns after which of them a
    // second elapsed.
    std::vector<int> TicksFor(const std::vector<double>& deltas) {
        std::vector<int> ticks;
        int frame = 0;
        composer->TickableService().AddSecondElapsedHandler([&] { ticks.push_back(frame); });
        for (const double dt : deltas) {
            // Counted before the step, so a tick raised during the first frame is recorded as 1.
            ++frame;
            StepFrame(dt);
        }
        return ticks;
    }
    // The time gathered towards the next tick, in milliseconds. It is read from the concrete
    // service.
    float TimerMs() { return static_cast<bfn::TickableService&>(composer->TickableService()).Timer(); }

    std::unique_ptr<bfn::AppLifecycleComposer> composer;
};

TEST_F(LifecycleTest, ThreeFramesOfFourTenthsTickOnceOnTheThird) {
    // The sums are 400, 800 and 1200 ms: only the third passes 1000, and 200 ms are carried over.
    EXPECT_EQ(TicksFor({0.4, 0.4, 0.4}), std::vector<int>{3});
    EXPECT_NEAR(TimerMs(), 200.0f, 0.01f);
}

TEST_F(LifecycleTest, ALongFrameTicksOnceAndKeepsOnlyTheRemainder) {
    // Of 3500 ms, 500 are left after a single tick. The whole seconds in between are dropped and
    // not made up for in later frames.
    EXPECT_EQ(TicksFor({3.5}), std::vector<int>{1});
    EXPECT_NEAR(TimerMs(), 500.0f, 0.01f);
}

TEST_F(LifecycleTest, ZeroTimeScaleRaisesUpdatesOfZeroAndNoTick) {
    std::vector<float> deltas;
    composer->LifecycleEvents().AddUpdateHandler([&](float dt) { deltas.push_back(dt); });
    // Updates are still raised in both frames, but with a delta of 0, so 3.5 seconds of frame time
    // add nothing to the timer.
    engine::Time::timeScale = 0.0f;
    EXPECT_TRUE(TicksFor({1.5, 2.0}).empty());
    EXPECT_EQ(deltas, (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(LifecycleTest, ForwardsPauseAndFocusInSubscriptionOrder) {
    std::vector<std::string> heard;
    auto& events = composer->LifecycleEvents();
    events.AddApplicationPauseHandler([&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
    const auto second = events.AddApplicationPauseHandler([&](bool) { heard.push_back("second"); });
    events.AddApplicationFocusHandler([&](bool focus) { heard.push_back(focus ? "focus" : "no focus"); });
    engine::Application::SetPaused(true);
    engine::Application::SetFocused(false);
    // Removed between the two pause changes, so "second" is heard once, after "paused", and not
    // after "resumed".
    events.RemoveApplicationPauseHandler(second);
    events.RemoveApplicationPauseHandler(12345);  // unknown: nothing happens
    engine::Application::SetPaused(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"paused", "second", "no focus", "resumed"}));
}

TEST_F(LifecycleTest, LivesOnItsOwnObjectAcrossSceneLoads) {
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    int updates = 0;
    composer->LifecycleEvents().AddUpdateHandler([&](float) { ++updates; });
    // The composer was made before the scene change, so an update in this frame shows that its
    // object survived the load.
    StepFrame();
    EXPECT_EQ(updates, 1);
    auto* events = dynamic_cast<bfn::LifecycleEvents*>(&composer->LifecycleEvents());
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->sceneObject()->name(), "host_engine_events");
}

// The references are used again after the wait, so what they refer to must outlive the task.
engine::Task<int> AwaitYield(bfn::ILifecycleEvents& events, bfn::YieldInstruction wait, int& resumedAtFrame) {
    const bool result = co_await events.AsyncYieldInstruction(std::move(wait));
    resumedAtFrame = engine::Time::frameCount;
    co_return result ? 1 : 0;
}

TEST_F(LifecycleTest, AsyncYieldCompletesAfterTheEngineHonouredTheWait) {
    int resumedAt = -1;
    const int start = engine::Time::frameCount;
    auto task = AwaitYield(composer->LifecycleEvents(), engine::WaitForFrames{3}, resumedAt);
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
    EXPECT_EQ(task.Result(), 1);
    // A lower bound, because the task may resume later than the third frame but never earlier.
    EXPECT_GE(resumedAt - start, 3);
}

TEST_F(LifecycleTest, AsyncYieldIsCancelledWhenTheLifecycleObjectGoesAway) {
    // The wait is far too long to end by itself, and no frame is stepped, so only the deactivation
    // below can complete the task.
    auto task = composer->LifecycleEvents().AsyncYieldInstruction(engine::WaitForSeconds{100.0});
    auto* events = dynamic_cast<bfn::LifecycleEvents*>(&composer->LifecycleEvents());
    events->sceneObject()->SetActive(false);
    EXPECT_TRUE(task.IsCancelled());
    // An inactive object can't run a wait, so a new one comes back already cancelled instead of
    // staying pending for good.
    auto refused = composer->LifecycleEvents().AsyncYieldInstruction(engine::NextFrame{});
    EXPECT_TRUE(refused.IsCancelled());
}

TEST_F(LifecycleTest, InitializeDoesNothingMore) {
    composer->Initialize();
    // Half a second is short of a tick, so one heard here would come from Initialize.
    EXPECT_TRUE(TicksFor({0.5}).empty());
}

}  // namespace
