#pragma once

#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"

namespace engine {

// A task that completes once `milliseconds` of real time
// (Time::realtimeSinceStartup, so the injectable clock) have passed since the
// call: in the step 5 of the first frame whose real time reaches it, never
// before. 0 ms gives a completed task; a negative count is refused with
// std::invalid_argument. Canceling the token completes it as canceled at
// once (its awaiter resumes in the next drain of the main-thread queue); an
// already canceled token gives a canceled task. Main thread only.
Task<> Delay(int milliseconds, CancellationToken cancellationToken = {});

// As Delay, but counted in the frame loop's scaled time (Time::time): it
// completes in the step 5 of the first frame whose scaled time reaches the
// call's Time::time plus `milliseconds`, so a time scale of 2 halves the
// real wait and a scale of 0 holds it. Same refusals and cancellation.
Task<> ScaledDelay(int milliseconds, CancellationToken cancellationToken = {});

// A task that completes in the next frame's step 5. Main thread only.
Task<> Yield();

// The frame loop's entry into the task system: called once per frame, in
// step 5, just before the main-thread queue drains. It completes frame
// yields and delays whose time has come; their awaiters then resume in that
// drain.
struct TaskScheduler {
    static void PollFrame();

    // Returns the task system to its start state: joins every worker thread
    // (so their work must end by itself or through its cancellation token),
    // drops pending delays and yields, destroys every suspended task
    // coroutine and drops work already handed to the main thread. Registered
    // with ResetRegistry; the engine's shutdown should call it too. Never
    // call it from inside a task coroutine.
    static void Reset();

    // Delays not yet handed to PollFrame's completion (canceled ones count
    // until the next poll).
    static std::size_t PendingDelayCount();
};

}  // namespace engine
