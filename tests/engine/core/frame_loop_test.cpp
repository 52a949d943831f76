/*
 * Fixes the order in which a frame runs behaviour hooks, routines, queued work and frame events,
 * and checks how fixed steps and exceptions behave. Recorder writes a word to one shared list from
 * each of its hooks, so the list reads as the frame's timeline. The tests move time on with
 * StepFrame, which takes the frame's length in seconds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/frame_events.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

// Shared by the whole file so that lambdas without captures can write to it; it is cleared before
// each test of the fixture.
std::vector<std::string> calls;

class Recorder : public engine::Behaviour {
public:
    void Awake() override { calls.push_back("Awake"); }
    void OnEnable() override { calls.push_back("OnEnable"); }
    void Start() override {
        calls.push_back("Start");
        StartRoutine(Track());
    }
    void FixedUpdate() override { calls.push_back("FixedUpdate"); }
    void Update() override {
        calls.push_back("Update");
        // Queued during Update and run later in the same frame, before LateUpdate.
        engine::MainThreadQueue::Enqueue([] { calls.push_back("Queue"); });
    }
    void LateUpdate() override { calls.push_back("LateUpdate"); }

    // Runs up to its first wait as soon as Start launches it, so frame 1 records nothing from it.
    // From frame 2 on, each frame gets one "Routine" and, after the other steps, one "EndOfFrame".
    engine::Routine Track() {
        for (;;) {
            co_await engine::NextFrame{};
            calls.push_back("Routine");
            co_await engine::WaitForEndOfFrame{};
            calls.push_back("EndOfFrame");
        }
    }
};

class FrameLoopTest : public EngineTest {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(FrameLoopTest, RunsTheStepsOfAFrameInOrder) {
    engine::FrameEvents::OnAfterUpdate.Add([] { calls.push_back("AfterUpdate"); });
    auto* object = engine::SceneObject::Create("recorder");
    object->AddComponent<Recorder>();
    // Both hooks run inside AddComponent, while Start waits for the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
    calls.clear();

    // The fixed step equals the frame length used below, so each frame gets exactly one
    // FixedUpdate.
    engine::Time::fixedDeltaTime = 0.02f;
    StepFrame(0.02);
    StepFrame(0.02);
    const std::vector<std::string> expected = {
        // frame 1: Start before the first fixed step; the routine's first wait began in Start
        "Start", "FixedUpdate", "Update", "Queue", "LateUpdate", "AfterUpdate",
        // frame 2
        "FixedUpdate", "Update", "Routine", "Queue", "LateUpdate", "AfterUpdate", "EndOfFrame"};
    EXPECT_EQ(calls, expected);
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
    struct Counter : engine::Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* counter = engine::SceneObject::Create("counter")->AddComponent<Counter>();
    engine::Time::fixedDeltaTime = 0.02f;
    StepFrame(0.05);  // two steps, 0.01 carried over
    EXPECT_EQ(counter->fixed, 2);
    // The 0.01 carried over and this 0.01 make one more step of 0.02.
    StepFrame(0.01);
    EXPECT_EQ(counter->fixed, 3);
    // At scale 0 a whole second adds no scaled time and so no fixed step, yet the frame is counted
    // and the unscaled delta keeps its full length.
    engine::Time::timeScale = 0.0f;
    StepFrame(1.0);
    EXPECT_EQ(counter->fixed, 3);
    EXPECT_EQ(engine::Time::frameCount, 3);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime, 1.0f);
}

TEST_F(FrameLoopTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : engine::Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : engine::Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
    };
    engine::SceneObject::Create("thrower")->AddComponent<Thrower>();
    auto* counter = engine::SceneObject::Create("counter")->AddComponent<Counter>();
    StepFrame();
    StepFrame();
    EXPECT_EQ(counter->updates, 2);
    // The thrower stays enabled after its first exception: it fails once in each of the two
    // frames.
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 2u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Exception, "Update of \"thrower\": boom"));
}

}  // namespace
