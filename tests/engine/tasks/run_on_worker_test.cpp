/*
 * Checks that work sent to another thread brings its result or its exception back to the awaiting
 * coroutine on the main thread. The results arrive as frames are stepped, so the tests step until
 * the task is complete instead of blocking on it. The last test resets the scheduler while a
 * worker still runs.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/main_thread_queue.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/run_on_worker.h"
#include "engine/tasks/task_scheduler.h"
#include "tests/engine/tasks_test_fixture.h"

namespace {

using engine::Task;

class RunOnWorkerTest : public lexiburst::test::TasksTest {};

// One id is written on the worker and the other after the await; the test reads both once the task
// has completed.
struct Threads {
    std::thread::id worker;
    std::thread::id continuation;
};

Task<int> SquareOnWorker(int value, Threads* threads) {
    const int squared = co_await engine::RunOnWorker([value, threads] {
        threads->worker = std::this_thread::get_id();
        return value * value;
    });
    threads->continuation = std::this_thread::get_id();
    co_return squared;
}

TEST_F(RunOnWorkerTest, TheResultComesBackToTheMainThread) {
    Threads threads;
    auto task = SquareOnWorker(12, &threads);
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), 144);
    EXPECT_NE(threads.worker, engine::MainThreadQueue::MainThreadId());
    EXPECT_EQ(threads.continuation, engine::MainThreadQueue::MainThreadId());
}

Task<std::string> CatchesWorkerFault() {
    try {
        // The exception is caught on the worker, carried over and thrown again at this co_await,
        // so an ordinary catch around the await sees it.
        co_await engine::RunOnWorker([] { throw std::runtime_error("disk full"); });
        co_return "no exception";
    } catch (const std::runtime_error& error) {
        co_return error.what();
    }
}

TEST_F(RunOnWorkerTest, AnExceptionComesBackThroughTheAwait) {
    auto task = CatchesWorkerFault();
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), "disk full");
}

TEST_F(RunOnWorkerTest, ResetJoinsWorkersAndDropsTheirLateResults) {
    engine::CancellationTokenSource source;
    std::atomic<bool> started{false};
    auto task = engine::RunOnWorker([token = source.Token(), &started] {
        started = true;
        while (!token.IsCancellationRequested()) std::this_thread::yield();
        return 1;
    });
    ASSERT_TRUE(StepUntilWithin([&] { return started.load(); }));
    EXPECT_EQ(engine::detail::WorkerThreads::RunningCount(), 1u);

    // Must come before Reset, which joins the workers: this one loops until its token is
    // cancelled, so the join would not end otherwise. The join also means that `started`, captured
    // by reference, is no longer used when the test returns.
    source.Cancel();
    engine::TaskScheduler::Reset();
    EXPECT_EQ(engine::detail::WorkerThreads::RunningCount(), 0u);
    StepFrames(2);
    EXPECT_FALSE(task.IsCompleted());  // its hand-over belonged to the state before the reset
}

}  // namespace
