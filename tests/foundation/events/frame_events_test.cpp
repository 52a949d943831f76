/*
 * Checks three sources of per-frame work: the event manager's static update events, the dispatcher
 * that carries actions from other threads to the main thread, and the events service with its
 * frame, second and focus events. Each test attaches listeners that append to a local list or
 * counter, steps frames, and compares the result. The dispatcher queues on Enqueue and runs on
 * StepFrame, so the tests look at the list both before and after a step. The seconds test replaces
 * the service's wall clock, which moves separately from the frame time.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/events/engine_events_service.h"
#include "foundation/events/main_thread_dispatcher_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class FrameEventsTest : public test::EngineTest {};

TEST_F(FrameEventsTest, TheEventManagerRaisesUpdateAndAfterUpdateWithTheFrameDuration) {
    engine::SceneObject::Create("Events")->AddComponent<EngineEventManager>();
    std::vector<std::string> calls;
    // to_string writes six decimals, and 0.25 is exact in a float, so the expected text is
    // "0.250000" without rounding noise.
    EngineEventManager::OnUpdate.Add([&](float dt) { calls.push_back("update " + std::to_string(dt)); });
    EngineEventManager::OnAfterUpdate.Add([&](float dt) { calls.push_back("after " + std::to_string(dt)); });
    int fixedSteps = 0;
    EngineEventManager::OnFixedStep.Add([&](float step) {
        EXPECT_FLOAT_EQ(step, engine::Time::fixedDeltaTime);
        ++fixedSteps;
    });
    StepFrame(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"update 0.250000", "after 0.250000"}));
    EXPECT_GT(fixedSteps, 0);
}

TEST_F(FrameEventsTest, AWorkersActionsRunOnTheMainThreadInTheNextFrameInOrder) {
    engine::SceneObject::Create("Dispatcher")->AddComponent<MainThreadDispatcherCtrl>();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    // Starts as true so that the later EXPECT_FALSE proves the worker wrote its own answer.
    std::atomic<bool> workerSawMain{true};
    std::thread worker([&] {
        workerSawMain = MainThreadDispatcherCtrl::IsMainThread();
        // The actions touch ran without a lock: the worker only queues them, and they run on the
        // main thread after the join.
        MainThreadDispatcherCtrl::Enqueue([&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ran.push_back("first");
        });
        MainThreadDispatcherCtrl::Enqueue(nullptr);  // dropped
        MainThreadDispatcherCtrl::Enqueue([&] { ran.push_back("second"); });
    });
    worker.join();
    EXPECT_FALSE(workerSawMain);
    EXPECT_TRUE(MainThreadDispatcherCtrl::IsMainThread());
    // Both actions are queued by now, so an empty list shows that Enqueue does not run anything
    // itself.
    EXPECT_TRUE(ran.empty());
    StepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FrameEventsTest, AThrowingActionEndsTheDrainAndTheRestRunNextFrame) {
    std::vector<std::string> ran;
    MainThreadDispatcherCtrl::Enqueue([&] { ran.push_back("a"); });
    // The exception is logged and ends this frame's drain, but the throwing action is already off
    // the queue: the next frame goes on with "c" and does not throw again.
    MainThreadDispatcherCtrl::Enqueue([] { throw std::runtime_error("broken"); });
    MainThreadDispatcherCtrl::Enqueue([&] {
        ran.push_back("c");
        // Queued from inside a running action and expected in the same frame as "c", so the drain
        // goes on until the queue is empty instead of working through a count taken at its start.
        // It also means Enqueue can be called from within an action without blocking.
        MainThreadDispatcherCtrl::Enqueue([&] { ran.push_back("queued while draining"); });
    });
    StepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Exception, "broken"));
    StepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "queued while draining"}));
}

// Reads the wall clock from a value the test moves.
class SteppedEventsService : public EngineEventsService {
public:
    engine::DateTime now{2024, 1, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};

protected:
    engine::DateTime UtcNow() const override { return now; }
};

TEST_F(FrameEventsTest, EachSecondFiresAtMostOncePerFrameAndNeverCatchesUp) {
    auto* service = engine::SceneObject::Create("Service")->AddComponent<SteppedEventsService>();
    int frames = 0;
    int seconds = 0;
    service->EachFrame.Add([&] { ++frames; });
    service->EachSecond.Add([&] { ++seconds; });

    struct Step {
        double wallSeconds;  // how far the wall clock moves before the frame
        int secondsAfter;
    };
    // After the first firing the clock moves 0.5, 0.9 and 1.0 s, and the last of these fires. The
    // 3 s jump then fires once and moves the mark to the current time, not one second ahead. That
    // is why 0.9 s later nothing fires, and 1.1 s later the fourth does.
    const Step steps[] = {
        {0.0, 1},  // the first frame fires one
        {0.5, 1},  {0.4, 1}, {0.1, 2},  // a whole second since the last one
        {3.0, 3},  // a 3 s frame fires one, not three
        {0.9, 3},  {0.2, 4},
    };
    int frame = 0;
    for (const auto& step : steps) {
        service->now = service->now.AddSeconds(step.wallSeconds);
        StepFrame();
        ++frame;
        EXPECT_EQ(seconds, step.secondsAfter) << "frame " << frame;
    }
    EXPECT_EQ(frames, frame);

    service->Dispose();
    // Five seconds would be enough to fire again, so unchanged counters show that Dispose stopped
    // both events.
    service->now = service->now.AddSeconds(5);
    StepFrame();
    EXPECT_EQ(frames, frame);
    EXPECT_EQ(seconds, 4);
}

TEST_F(FrameEventsTest, FocusChangesReachBothFocusEvents) {
    auto* service = engine::SceneObject::Create("Service")->AddComponent<EngineEventsService>();
    std::vector<std::string> calls;
    service->FocusChanged.Add([&](bool f) { calls.push_back(std::string("FocusChanged ") + (f ? "on" : "off")); });
    service->OnApplicationFocusChanged.Add(
        [&](bool f) { calls.push_back(std::string("OnApplicationFocusChanged ") + (f ? "on" : "off")); });
    // Listeners are called inside SetFocused, without a frame step, FocusChanged first.
    engine::Application::SetFocused(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"FocusChanged off", "OnApplicationFocusChanged off"}));
}

}  // namespace
}  // namespace lexiburst
