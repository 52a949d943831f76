/*
 * Checks that work queued from any thread runs on the main thread, in the order it was queued,
 * when a frame is stepped. The queued actions capture the tests' local variables by reference, so
 * each test steps enough frames to run them all before it returns.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/main_thread_queue.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

class MainThreadQueueTest : public EngineTest {};

TEST_F(MainThreadQueueTest, RunsInOrderIncludingWorkQueuedWhileDraining) {
    std::vector<int> order;
    engine::MainThreadQueue::Enqueue([&] {
        order.push_back(1);
        // This lands behind the action that pushes 2, and the same drain still picks it up.
        engine::MainThreadQueue::Enqueue([&] { order.push_back(3); });
    });
    engine::MainThreadQueue::Enqueue([&] { order.push_back(2); });
    StepFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadQueueTest, AThrowingActionEndsTheDrainAndTheRestRunNextFrame) {
    std::vector<int> order;
    engine::MainThreadQueue::Enqueue([&] { order.push_back(1); });
    // The first frame stops here with 2 still queued. The failed action is not tried again, so the
    // second frame goes straight to 2.
    engine::MainThreadQueue::Enqueue([] { throw std::runtime_error("bad action"); });
    engine::MainThreadQueue::Enqueue([&] { order.push_back(2); });
    StepFrame();
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Exception, "bad action"));
    StepFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadQueueTest, WorkersHandWorkToTheMainThread) {
    // Needs no lock: workers only queue the actions that write to it, and these run on the main
    // thread after the workers have been joined.
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            for (int j = 0; j < 100; ++j)
                engine::MainThreadQueue::Enqueue([&] { ranOn.push_back(std::this_thread::get_id()); });
        });
    }
    for (auto& w : workers) w.join();
    StepFrame();
    ASSERT_EQ(ranOn.size(), 400u);
    for (auto id : ranOn) EXPECT_EQ(id, engine::MainThreadQueue::MainThreadId());
    EXPECT_TRUE(engine::MainThreadQueue::IsMainThread());
}

}  // namespace
