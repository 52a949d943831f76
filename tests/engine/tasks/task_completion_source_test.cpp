/*
 * Checks the promise side of a task: a source is settled once by a result, a fault or a
 * cancellation, and later attempts change nothing. It may be settled from another thread, but the
 * code awaiting it resumes on the main thread when a frame is stepped. Faults of forgotten tasks
 * are logged there too.
 */
#include <exception>
#include <functional>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/tasks/task_completion_source.h"
#include "tests/engine/tasks_test_fixture.h"

namespace {

using engine::Task;
using engine::TaskCompletionSource;
using engine::TaskStatus;

class TaskCompletionSourceTest : public lexiburst::test::TasksTest {};

TEST_F(TaskCompletionSourceTest, TheFirstOutcomeWinsAndLaterOnesAreIgnored) {
    using Setter = std::function<bool(TaskCompletionSource<int>&)>;
    const Setter result = [](auto& s) { return s.TrySetResult(1); };
    const Setter fault = [](auto& s) { return s.TrySetException(std::make_exception_ptr(std::runtime_error("x"))); };
    const Setter cancel = [](auto& s) { return s.TrySetCancelled(); };
    struct Case {
        const char* name;
        Setter first;
        TaskStatus status;
    };
    const std::vector<Case> cases = {
        {"result", result, TaskStatus::RanToCompletion},
        {"fault", fault, TaskStatus::Faulted},
        {"cancel", cancel, TaskStatus::Cancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> source;
        EXPECT_TRUE(c.first(source));
        // Each first outcome is followed by all three kinds, its own included, so repeating the
        // same outcome is refused as well.
        for (const auto& later : {result, fault, cancel}) EXPECT_FALSE(later(source));
        source.SetResult(2);  // the plain forms ignore a late outcome too
        source.SetCancelled();
        EXPECT_EQ(source.GetTask().Status(), c.status);
        if (c.status == TaskStatus::RanToCompletion) {
            // Still the 1 of the first call, not the 2 passed to SetResult afterwards.
            EXPECT_EQ(source.GetTask().Result(), 1);
        }
    }
    TaskCompletionSource<> plain;
    // A null exception is refused before anything is settled, so the source stays open for a real
    // outcome.
    EXPECT_THROW(plain.TrySetException(nullptr), std::invalid_argument);
    EXPECT_FALSE(plain.GetTask().IsCompleted());
}

// `input` is taken by value, so the coroutine's frame holds its own task while suspended.
// `resumedOn` is a pointer to the caller's variable, which has to outlive the wait.
Task<int> RecordsWhereItResumes(Task<int> input, std::thread::id* resumedOn) {
    const int value = co_await input;
    *resumedOn = std::this_thread::get_id();
    co_return value;
}

TEST_F(TaskCompletionSourceTest, CompletedOnAWorkerTheAwaiterStillResumesOnTheMainThread) {
    TaskCompletionSource<int> source;
    TaskCompletionSource<> forgotten;
    std::thread::id resumedOn;
    auto task = RecordsWhereItResumes(source.GetTask(), &resumedOn);
    // Nobody awaits this task, so its fault would have no reader; forgetting it sends the fault to
    // the log.
    forgotten.GetTask().Forget();
    // The lambda works on copies of the sources, and a copy settles the same task as the original.
    // It is mutable because the setters change the source.
    std::thread worker([source, forgotten]() mutable {
        source.SetResult(9);
        forgotten.SetException(std::make_exception_ptr(std::runtime_error("worker fault")));
    });
    // After the join both outcomes are set, so the checks that follow show that they were held
    // back and not merely late.
    worker.join();
    EXPECT_FALSE(task.IsCompleted());  // nothing ran on the worker
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);  // its fault is logged on the main thread

    // The frame runs what the worker queued: the awaiter resumes and the fault reaches the log.
    StepFrame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 9);
    EXPECT_EQ(resumedOn, engine::MainThreadQueue::MainThreadId());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(log().Messages(engine::LogLevel::Exception), std::vector<std::string>{"worker fault"});
}

}  // namespace
