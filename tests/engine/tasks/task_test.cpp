/*
 * Exercises the coroutine task type: when a body runs and resumes, how results, faults and
 * cancellations travel through awaits, and what becomes of tasks nobody awaits. Most tests hold a
 * coroutine at a TaskCompletionSource that acts as a gate, open it from plain code, and then step
 * a frame, because a continuation released outside a frame does not run until the next one.
 * Traces, counters and the fixture's log show what ran.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/task_scheduler.h"
#include "tests/engine/tasks_test_fixture.h"

namespace {

using engine::Task;
using engine::TaskCompletionSource;
using engine::TaskStatus;
using Trace = std::shared_ptr<std::vector<std::string>>;

Trace NewTrace() { return std::make_shared<std::vector<std::string>>(); }

class TaskTest : public lexiburst::test::TasksTest {};

// Both parameters are taken by value, so the coroutine frame holds its own copies while it is
// suspended, after the caller's arguments are gone.
Task<int> AddOneAfter(Trace trace, Task<int> input) {
    trace->push_back("started");
    const int value = co_await input;
    trace->push_back("resumed");
    co_return value + 1;
}

TEST_F(TaskTest, RunsAtOnceUpToItsFirstSuspensionAndResumesInTheNextFrame) {
    auto trace = NewTrace();
    TaskCompletionSource<int> source;
    auto task = AddOneAfter(trace, source.GetTask());
    EXPECT_EQ(*trace, (std::vector<std::string>{"started"}));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);

    source.SetResult(41);  // outside a frame: the continuation waits for step 5
    EXPECT_EQ(trace->size(), 1u);
    EXPECT_FALSE(task.IsCompleted());

    StepFrame();
    EXPECT_EQ(*trace, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_EQ(task.Result(), 42);

    // An already finished task is awaited without suspending.
    auto immediate = AddOneAfter(trace, Task<int>::FromResult(1));
    EXPECT_TRUE(immediate.IsCompletedSuccessfully());
    EXPECT_EQ(immediate.GetResult(), 2);
}

// The gate decides when the throw happens. With a pending one it comes in a later frame; with a
// completed one it comes during the call, and the exception is stored in the returned task instead
// of reaching the caller.
Task<int> Fails(Task<> before, std::string message) {
    co_await before;
    throw std::runtime_error(message);
}

Task<std::string> CatchesFrom(Task<int> inner) {
    try {
        co_await inner;
        co_return "no exception";
    } catch (const std::runtime_error& error) {
        co_return std::string("caught ") + error.what();
    }
}

Task<int> DoesNotCatch(Task<int> inner) { co_return co_await inner; }

TEST_F(TaskTest, AnExceptionPropagatesThroughEveryAwait) {
    TaskCompletionSource<> gate;
    auto caught = CatchesFrom(Fails(gate.GetTask(), "boom"));
    // The fault has to cross two further awaits, and the single StepFrame below must carry it
    // through the whole chain.
    auto passedOn = DoesNotCatch(DoesNotCatch(Fails(gate.GetTask(), "bang")));
    gate.SetResult();
    StepFrame();

    EXPECT_EQ(caught.Result(), "caught boom");
    ASSERT_TRUE(passedOn.IsFaulted());
    // GetResult rethrows the stored exception with its own type, which the catch clause depends
    // on. FAIL covers the case where it returns normally.
    try {
        (void)passedOn.GetResult();
        FAIL() << "expected the exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "bang");
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);  // awaited faults are not logged
}

// The yield puts the check one frame after the call, so a test can cancel the token in between.
Task<> StopsWhenCancelled(engine::CancellationToken token) {
    co_await engine::Yield();
    token.ThrowIfCancellationRequested();
}

Task<std::string> ReportsCancellation(Task<> inner) {
    try {
        co_await inner;
        co_return "finished";
    } catch (const engine::OperationCancelledException& error) {
        co_return error.what();
    }
}

TEST_F(TaskTest, ABodyEndingWithOperationCancelledIsCancelled) {
    engine::CancellationTokenSource source;
    auto task = StopsWhenCancelled(source.Token());
    // The same task is awaited here and inspected below, so both handles must refer to one shared
    // state.
    auto awaiting = ReportsCancellation(task);
    source.Cancel();
    StepFrame();
    // The exception type decides the outcome: OperationCancelledException leaving the body gives
    // Cancelled, where a runtime_error gives Faulted.
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(awaiting.Result(), "The operation was canceled.");
}

// Every way of reading a task from plain code, finished or not.
TEST_F(TaskTest, FinishedTasksReadFromPlainCode) {
    // Reading a pending or empty task throws at once instead of blocking. An empty task also
    // reports Pending, so the message is what tells the two apart.
    struct Case {
        const char* name;
        Task<int> task;
        TaskStatus status;
        const char* thrown;  // nullptr when GetResult returns
    };
    TaskCompletionSource<int> pending;
    const std::vector<Case> cases = {
        {"from result", Task<int>::FromResult(7), TaskStatus::RanToCompletion, nullptr},
        {"from exception", Task<int>::FromException(std::make_exception_ptr(std::runtime_error("bad"))),
         TaskStatus::Faulted, "bad"},
        {"from canceled", Task<int>::FromCancelled(), TaskStatus::Cancelled, "The operation was canceled."},
        {"pending", pending.GetTask(), TaskStatus::Pending, "The task has not completed yet."},
        {"empty", Task<int>(), TaskStatus::Pending, "The task is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task.Status(), c.status);
        EXPECT_EQ(c.task.IsCompleted(), c.status != TaskStatus::Pending);
        EXPECT_EQ(c.task.IsFaulted(), c.status == TaskStatus::Faulted);
        EXPECT_EQ(c.task.IsCancelled(), c.status == TaskStatus::Cancelled);
        if (!c.thrown) {
            EXPECT_EQ(c.task.GetResult(), 7);
            continue;
        }
        try {
            (void)c.task.GetResult();
            ADD_FAILURE() << "expected " << c.thrown;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.thrown);
        }
    }
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    // A null exception is refused by the call itself; no faulted task is made from it.
    EXPECT_THROW((void)Task<>::FromException(nullptr), std::invalid_argument);
}

TEST_F(TaskTest, AForgottenFaultIsLoggedOnceAndACancellationNotAtAll) {
    using engine::LogLevel;
    TaskCompletionSource<> gate;
    // The gate is still closed, so this fault arises after Forget has returned, while the next
    // line's fault exists before Forget is called. Both must reach the log.
    Fails(gate.GetTask(), "later").Forget();
    Fails(Task<>::CompletedTask(), "at once").Forget();
    Task<>::FromCancelled().Forget();
    // The source is destroyed when the lambda returns, yet the token is checked a frame later, so
    // the cancelled state must outlive its source.
    StopsWhenCancelled([] {
        engine::CancellationTokenSource source;
        source.Cancel();
        return source.Token();
    }()).Forget();
    EXPECT_EQ(log().Messages(LogLevel::Exception), (std::vector<std::string>{"at once"}));

    gate.SetResult();
    // One frame is enough to raise the second fault; the others would show a repeated entry. The
    // cancelled coroutine also ends here and adds no message.
    StepFrames(3);
    EXPECT_EQ(log().Messages(LogLevel::Exception), (std::vector<std::string>{"at once", "later"}));
}

// Lives as a local inside a coroutine frame, so the count rises when that frame is destroyed,
// whether or not the body reached its end.
struct CountsDestruction {
    std::shared_ptr<int> count;
    ~CountsDestruction() { ++*count; }
};

Task<> WaitsForever(Trace trace, Task<> never, std::shared_ptr<int> destroyed) {
    CountsDestruction guard{std::move(destroyed)};
    co_await engine::Delay(1000);
    co_await never;
    trace->push_back("resumed");
}

TEST_F(TaskTest, ResetDestroysSuspendedCoroutinesAndTheirWaits) {
    auto trace = NewTrace();
    auto destroyed = std::make_shared<int>(0);
    TaskCompletionSource<> never;
    auto first = WaitsForever(trace, never.GetTask(), destroyed);
    auto second = WaitsForever(trace, never.GetTask(), destroyed);
    // A step of 1.0 s meets the 1000 ms delay exactly.
    StepFrame(1.0);  // these two pass their delay and wait on `never`...
    auto third = WaitsForever(trace, never.GetTask(), destroyed);  // ...this one is in its delay
    EXPECT_EQ(engine::TaskScheduler::PendingDelayCount(), 1u);

    engine::TaskScheduler::Reset();
    // Two coroutines were waiting on the gate and one on its delay; Reset must destroy all three
    // frames and run their local destructors.
    EXPECT_EQ(*destroyed, 3);
    EXPECT_EQ(engine::TaskScheduler::PendingDelayCount(), 0u);

    // Completing the gate now must not resume the destroyed frames, hence the empty trace. The
    // task handles stay readable and remain incomplete.
    never.SetResult();
    StepFrames(2, 1.0);
    EXPECT_TRUE(trace->empty());
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(third.IsCompleted());
}

}  // namespace
