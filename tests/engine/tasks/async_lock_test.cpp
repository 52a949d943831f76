/*
 * Checks that the coroutine lock admits one holder at a time, serves waiters in the order they
 * came and does not stay locked when the scheduler is reset. Each coroutine writes to a shared
 * trace as it enters and leaves, so the order of the entries shows any overlap.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/async_lock.h"
#include "engine/tasks/task_scheduler.h"
#include "tests/engine/tasks_test_fixture.h"

namespace {

using engine::Task;
using Trace = std::shared_ptr<std::vector<std::string>>;

class AsyncLockTest : public lexiburst::test::TasksTest {};

Task<> HoldsTheLockTwoFrames(engine::AsyncLock* lock, std::string name, Trace trace) {
    // The releaser lives in the coroutine's frame, so the lock is given up when the frame ends,
    // whether by finishing or by being destroyed.
    auto releaser = co_await lock->LockAsync();
    trace->push_back(name + " in");
    co_await engine::Yield();
    co_await engine::Yield();
    trace->push_back(name + " out");
}

TEST_F(AsyncLockTest, OneHolderAtATimeAndWaitersInArrivalOrder) {
    engine::AsyncLock lock;
    auto trace = std::make_shared<std::vector<std::string>>();
    std::vector<Task<>> tasks;
    tasks.push_back(HoldsTheLockTwoFrames(&lock, "a", trace));
    tasks.push_back(HoldsTheLockTwoFrames(&lock, "b", trace));
    StepFrame();
    // By now a has passed one of its two yields and still holds the lock, so c queues behind b.
    tasks.push_back(HoldsTheLockTwoFrames(&lock, "c", trace));
    EXPECT_EQ(*trace, (std::vector<std::string>{"a in"}));  // a free lock is taken at once
    StepFrames(10);
    EXPECT_EQ(*trace, (std::vector<std::string>{"a in", "a out", "b in", "b out", "c in", "c out"}));
    EXPECT_FALSE(lock.IsLocked());

    {
        engine::AsyncLock::Releaser early;  // a default releaser holds nothing
        early.Release();
    }
    EXPECT_FALSE(lock.IsLocked());
}

TEST_F(AsyncLockTest, AWaiterDestroyedByAResetPassesTheSlotOn) {
    engine::AsyncLock lock;
    auto trace = std::make_shared<std::vector<std::string>>();
    auto holder = HoldsTheLockTwoFrames(&lock, "a", trace);
    auto waiter = HoldsTheLockTwoFrames(&lock, "b", trace);
    engine::TaskScheduler::Reset();  // both frames die; a's releaser hands the slot to the dead b
    StepFrame();
    EXPECT_FALSE(lock.IsLocked());
    auto later = HoldsTheLockTwoFrames(&lock, "c", trace);
    // Had the slot been lost with the dead waiter, c would be suspended here and would have
    // written nothing.
    EXPECT_EQ(trace->back(), "c in");
}

}  // namespace
