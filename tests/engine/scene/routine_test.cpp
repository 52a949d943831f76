/*
 * Runs coroutines on a host behaviour and checks on which frame each kind of wait lets them go on.
 * A test starts a routine, which runs at once up to its first wait, then steps frames and reads
 * what the routine wrote through a pointer. Expected frame numbers count the steps made since the
 * start of the test. Other tests cover how a routine ends: by handle, by an exception, or with the
 * object that owns it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

struct Host : engine::Behaviour {};

class RoutineTest : public EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override { host = engine::SceneObject::Create("host")->AddComponent<Host>(); }
};

// Writes the frame number only after the wait, so -1 in the caller's variable means still waiting
// and any other value tells when it resumed.
engine::Routine WaitThenMark(double seconds, bool realtime, int* doneFrame) {
    if (realtime) {
        co_await engine::WaitForSecondsRealtime{seconds};
    } else {
        co_await engine::WaitForSeconds{seconds};
    }
    *doneFrame = engine::Time::frameCount;
}

TEST_F(RoutineTest, ScaledWaitResumesOnTheFirstFrameThatReachesItAndNeverWhilePaused) {
    int done = -1;
    host->StartRoutine(WaitThenMark(0.5, false, &done));
    StepFrames(4, 0.1);  // scaled time 0.4
    EXPECT_EQ(done, -1);
    engine::Time::timeScale = 0.0f;
    StepFrames(10, 0.1);
    EXPECT_EQ(done, -1);
    engine::Time::timeScale = 1.0f;
    StepFrame(0.1);  // scaled time reaches 0.5
    // 4 frames before the pause, 10 paused and 1 after it make frame 15; the paused ones count as
    // frames but add no scaled time.
    EXPECT_EQ(done, 15);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTheTimeScale) {
    int done = -1;
    engine::Time::timeScale = 0.0f;
    host->StartRoutine(WaitThenMark(0.5, true, &done));
    StepFrames(4, 0.1);
    EXPECT_EQ(done, -1);
    StepFrame(0.1);
    EXPECT_EQ(done, 5);
}

TEST_F(RoutineTest, AZeroSecondWaitStillCostsAFrame) {
    int done = -1;
    host->StartRoutine(WaitThenMark(0.0, false, &done));
    EXPECT_EQ(done, -1);
    StepFrame();
    EXPECT_EQ(done, 1);
}

// Never returns on its own: the count is one for the start plus one for each time it was resumed.
engine::Routine Counting(int* count) {
    for (;;) {
        ++*count;
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    int count = 0;
    host->StartRoutine(Counting(&count));
    EXPECT_EQ(count, 1);  // runs at once up to its first wait
    StepFrames(2);
    EXPECT_EQ(count, 3);
    host->sceneObject()->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(count, 3);
    host->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_EQ(count, 3);  // deactivation ended it for good

    host->StartRoutine(Counting(&count));
    engine::Destroy(host->sceneObject());
    StepFrames(2);
    // The new routine took the count from 3 to 4 by running up to its first wait; the two frames
    // after Destroy add nothing.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(engine::RoutineScheduler::ActiveCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    int count = 0;
    host->sceneObject()->SetActive(false);
    const auto handle = host->StartRoutine(Counting(&count));
    EXPECT_FALSE(handle.IsRunning());
    // Not even the part before the first wait may run when the start is refused.
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "Routine not started"));
}

engine::Routine Inner(std::vector<std::string>* out) {
    out->push_back("inner start");
    co_await engine::WaitForFrames{2};
    out->push_back("inner end");
}

engine::Routine Outer(std::vector<std::string>* out) {
    out->push_back("outer start");
    co_await Inner(out);
    out->push_back("outer end " + std::to_string(engine::Time::frameCount));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndResumesItsCaller) {
    std::vector<std::string> calls;
    host->StartRoutine(Outer(&calls));
    EXPECT_EQ(calls, (std::vector<std::string>{"outer start", "inner start"}));
    StepFrames(2);
    // Inner starts in frame 0 and waits two frames; Outer goes on in that same frame 2, with no
    // further frame spent on the return.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end 2"}));
}

TEST_F(RoutineTest, PredicateWaitsAndStopByHandle) {
    bool open = false;
    int count = 0;
    // Takes pointers as parameters, which are copied into the coroutine's own state; captures
    // would stay in the lambda object instead.
    auto waiter = [](bool* flag, int* n) -> engine::Routine {
        co_await engine::WaitUntil{[flag] { return *flag; }};
        ++*n;
        co_await engine::WaitWhile{[flag] { return *flag; }};
        ++*n;
    };
    auto handle = host->StartRoutine(waiter(&open, &count));
    StepFrames(3);
    EXPECT_EQ(count, 0);
    open = true;
    StepFrame();
    EXPECT_EQ(count, 1);
    host->StopRoutine(handle);
    // This would release the WaitWhile, so a count still at 1 shows that the stop took effect.
    open = false;
    StepFrames(2);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    auto thrower = []() -> engine::Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine failed");
    };
    auto handle = host->StartRoutine(thrower());
    StepFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Exception, "Routine on \"host\": routine failed"));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    auto selfDestruct = [](Host* h, int* n) -> engine::Routine {
        co_await engine::NextFrame{};
        engine::Destroy(h->sceneObject());
        // Destroying the owner doesn't cut off the step that is running: this line is still
        // reached, and the routine ends at its next wait.
        ++*n;
        co_await engine::NextFrame{};
        ++*n;
    };
    int count = 0;
    host->StartRoutine(selfDestruct(host, &count));
    StepFrames(3);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterTheNextFixedStep) {
    int fixedSeen = -1;
    auto waiter = [](int* out) -> engine::Routine {
        co_await engine::WaitForFixedUpdate{};
        *out = engine::Time::frameCount;
    };
    engine::Time::fixedDeltaTime = 0.1f;
    host->StartRoutine(waiter(&fixedSeen));
    // Half a fixed step, so none runs in frame 1; the second 0.05 completes 0.1 and the step falls
    // in frame 2.
    StepFrame(0.05);
    EXPECT_EQ(fixedSeen, -1);
    StepFrame(0.05);
    EXPECT_EQ(fixedSeen, 2);
}

}  // namespace
