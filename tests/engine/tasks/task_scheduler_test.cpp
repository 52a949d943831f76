/*
 * Starts small coroutines that wait on a delay, a scaled delay or a yield and write the frame
 * number they resumed in to shared storage, then steps the frame loop by hand and compares. The
 * storage is held by shared_ptr, so coroutine and test both own it whichever ends first. In the
 * delay tables a stored 0 means not resumed yet, and each case resets the scheduler so that a wait
 * left over from the previous case is gone.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/tasks/task_scheduler.h"
#include "tests/engine/tasks_test_fixture.h"

namespace {

using engine::Task;

class DelayTest : public lexiburst::test::TasksTest {};

// The frame whose step 5 ran the continuation, or -1 when it was canceled.
Task<> RecordsFrameAfterDelay(int milliseconds, engine::CancellationToken token, std::shared_ptr<int> frame) {
    try {
        co_await engine::Delay(milliseconds, token);
        *frame = engine::Time::frameCount;
    } catch (const engine::OperationCancelledException&) {
        *frame = -1;
    }
}

TEST_F(DelayTest, CompletesInTheFirstFrameWhoseRealTimeReachesIt) {
    struct Case {
        int milliseconds;
        double frameSeconds;
        int expectedFrame;
    };
    // With frames of 0.25 s the clock reads 0.25 and then 0.5, so 500 ms is reached in frame 2. An
    // expected frame of 0 stands for a delay that does not complete.
    const std::vector<Case> cases = {
        {500, 0.25, 2},
        {1000, 1.0 / 60.0, 60},  // summed steps land a few ulps off 1 s
        {100, 0.3, 1},
        {1, 0.0, 0},  // real time stands still: no frame ever reaches it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        engine::TaskScheduler::Reset();
        const int startFrame = engine::Time::frameCount;
        auto frame = std::make_shared<int>(0);
        auto task = RecordsFrameAfterDelay(c.milliseconds, {}, frame);
        // The cap ends the case whose clock stands still; it has to stay above the largest
        // expected frame, 60.
        for (int i = 0; i < 100 && *frame == 0; ++i) StepFrame(c.frameSeconds);
        EXPECT_EQ(*frame == 0 ? 0 : *frame - startFrame, c.expectedFrame);
    }
}

Task<> RecordsFrameAfterScaledDelay(int milliseconds, std::shared_ptr<int> frame) {
    co_await engine::ScaledDelay(milliseconds);
    *frame = engine::Time::frameCount;
}

TEST_F(DelayTest, AScaledDelayCountsTheFrameLoopsScaledTime) {
    struct Case {
        float timeScale;
        int expectedFrame;  // in frames of 0.5 s real time
    };
    // The expected frame is 10 s / (0.5 s * timeScale), for example 10 / 0.25 = 40 at half speed.
    const std::vector<Case> cases = {
        {1.0f, 20},  // 10 s
        {2.0f, 10},  // twice as fast: 5 s of real time
        {0.5f, 40},
        {0.0f, 0},  // paused: it never comes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        engine::TaskScheduler::Reset();
        engine::Time::timeScale = c.timeScale;
        const int startFrame = engine::Time::frameCount;
        auto frame = std::make_shared<int>(0);
        auto task = RecordsFrameAfterScaledDelay(10'000, frame);
        for (int i = 0; i < 100 && *frame == 0; ++i) StepFrame(0.5);
        EXPECT_EQ(*frame == 0 ? 0 : *frame - startFrame, c.expectedFrame);
    }
    // timeScale is static and the last case leaves it at 0, which would stop scaled time for
    // whatever runs next.
    engine::Time::timeScale = 1.0f;
    EXPECT_THROW((void)engine::ScaledDelay(-1), std::invalid_argument);
}

TEST_F(DelayTest, ZeroIsDoneAtOnceAndNegativeIsRefused) {
    auto frame = std::make_shared<int>(0);
    auto task = RecordsFrameAfterDelay(0, {}, frame);
    // No frame has been stepped: the finished delay does not suspend the coroutine, so its body
    // ran to the end inside the call.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_THROW((void)engine::Delay(-1), std::invalid_argument);
}

TEST_F(DelayTest, CancellingCompletesItAsCancelledByTheNextFrame) {
    engine::CancellationTokenSource source;
    auto frame = std::make_shared<int>(0);
    auto task = RecordsFrameAfterDelay(60000, source.Token(), frame);
    // A second delay is held directly, so its state can be read apart from the coroutine that
    // awaits the first one.
    auto delay = engine::Delay(60000, source.Token());
    StepFrame();
    source.Cancel();
    EXPECT_TRUE(delay.IsCancelled());  // at once; the awaiter resumes in the next step 5
    EXPECT_EQ(*frame, 0);
    StepFrame();
    EXPECT_EQ(*frame, -1);
    // The coroutine caught the cancellation itself, so its own task ends as a success.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(engine::TaskScheduler::PendingDelayCount(), 0u);

    EXPECT_TRUE(engine::Delay(10, source.Token()).IsCancelled());  // already canceled
}

Task<> RecordsFramesOfYields(int count, std::shared_ptr<std::vector<int>> frames) {
    for (int i = 0; i < count; ++i) {
        co_await engine::Yield();
        frames->push_back(engine::Time::frameCount);
    }
}

// Calls the other coroutine from a continuation, that is, while a frame is running. Its first
// yield must still wait for the following frame, which gives 1 here and then 2 and 3.
Task<> StartsYieldsInsideAFrame(std::shared_ptr<std::vector<int>> frames) {
    co_await engine::Yield();
    frames->push_back(engine::Time::frameCount);
    co_await RecordsFramesOfYields(2, frames);
}

TEST_F(DelayTest, AYieldResumesInTheNextFrame) {
    auto outside = std::make_shared<std::vector<int>>();
    auto inside = std::make_shared<std::vector<int>>();
    auto first = RecordsFramesOfYields(3, outside);
    auto second = StartsYieldsInsideAFrame(inside);
    // A frame time of 0 shows that yields count frames and not elapsed time.
    StepFrames(4, 0.0);
    EXPECT_EQ(*outside, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(*inside, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
}

}  // namespace
