/*
 * Checks how several tasks are combined into one that waits for all of them or for the first.
 * Completion sources let the tests finish the inputs in a chosen order, which separates the order
 * of the list from the order of time. The two differ on bad input: waiting for all reports it
 * through the returned task, waiting for any throws from the call.
 */
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/task_combinators.h"
#include "engine/tasks/task_completion_source.h"
#include "tests/engine/tasks_test_fixture.h"

namespace {

using engine::Task;
using engine::TaskCompletionSource;

class TaskCombinatorsTest : public lexiburst::test::TasksTest {};

std::exception_ptr Error(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }

// An exception_ptr gives no direct access to its message, so it is thrown again and caught. The
// pointer must not be null.
std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST_F(TaskCombinatorsTest, WhenAllGivesTheResultsInListOrderOnceAllAreDone) {
    std::vector<TaskCompletionSource<int>> sources(3);
    auto all = engine::WhenAll(std::vector<Task<int>>{sources[0].GetTask(), sources[1].GetTask(),
                                                      sources[2].GetTask()});
    // The inputs finish in the order 2, 0, 1, so 10, 20, 30 can come only from their places in the
    // list.
    sources[2].SetResult(30);
    sources[0].SetResult(10);
    StepFrame();
    EXPECT_FALSE(all.IsCompleted());
    sources[1].SetResult(20);
    StepFrame();
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30}));

    // With nothing to wait for the task is complete at once, without a frame.
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<int>>{}).Result().empty());
}

TEST_F(TaskCombinatorsTest, WhenAllWaitsForEveryTaskThenFailsWithTheFirstFault) {
    std::vector<TaskCompletionSource<>> sources(3);
    auto all = engine::WhenAll(std::vector<Task<>>{sources[0].GetTask(), sources[1].GetTask(), sources[2].GetTask()});
    sources[2].SetException(Error("third"));
    sources[1].SetException(Error("second"));
    StepFrame();
    EXPECT_FALSE(all.IsCompleted());  // the first is still running
    sources[0].SetCancelled();
    StepFrame();
    ASSERT_TRUE(all.IsFaulted());
    // "third" failed earlier in time, but "second" stands earlier in the list and wins. The first
    // task was cancelled, and a fault takes precedence over a cancellation.
    EXPECT_EQ(MessageOf(all.Exception()), "second");

    // With no fault in the list, one cancelled task makes the whole result cancelled.
    auto cancelled = engine::WhenAll(std::vector<Task<>>{Task<>::CompletedTask(), Task<>::FromCancelled()});
    EXPECT_TRUE(cancelled.IsCancelled());
    // A default task stands for no work at all; it makes the result a fault instead of leaving it
    // waiting for good.
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<>>{Task<>()}).IsFaulted());
}

TEST_F(TaskCombinatorsTest, WhenAnyGivesTheIndexOfTheFirstToFinish) {
    std::vector<TaskCompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks{sources[0].GetTask(), sources[1].GetTask(), sources[2].GetTask()};
    auto any = engine::WhenAny(tasks);
    StepFrame();
    EXPECT_FALSE(any.IsCompleted());
    sources[2].SetException(Error("a fault counts as finished"));
    sources[0].SetResult(1);
    // The index was settled when the third source failed, so the first source finishing later does
    // not change it.
    EXPECT_EQ(any.Result(), 2u);

    EXPECT_EQ(engine::WhenAny(tasks).Result(), 0u);  // several done: the lowest index
    EXPECT_THROW((void)engine::WhenAny(std::vector<Task<int>>{}), std::invalid_argument);
    EXPECT_THROW((void)engine::WhenAny(std::vector<Task<int>>{Task<int>()}), std::invalid_argument);
}

}  // namespace
