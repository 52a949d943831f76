/*
 * Wraps a callback in a short routine that waits first, then runs on the component passed in.
 */
#include "foundation/waits/coroutine_utils.h"

#include <utility>

#include "foundation/waits/wait_for.h"

namespace lexiburst {

namespace {

// The callback is taken by value so the suspended routine owns it; a reference could dangle.
engine::Routine InvokeAfterFrames(int frames, std::function<void()> callback) {
    co_await WaitFor::Frames(frames);
    if (callback) callback();
}

engine::Routine InvokeAfterSeconds(float seconds, std::function<void()> callback) {
    co_await WaitFor::Seconds(seconds);
    if (callback) callback();
}

}  // namespace

engine::RoutineHandle CoroutineUtils::DelayedInvoke(engine::Behaviour& component, int frames, std::function<void()> callback) {
    return component.StartRoutine(InvokeAfterFrames(frames, std::move(callback)));
}

// The argument's type picks the unit: 2 waits frames, 2.0 or 2.0f waits seconds.
engine::RoutineHandle CoroutineUtils::DelayedInvoke(engine::Behaviour& component, double seconds,
                                                    std::function<void()> callback) {
    return component.StartRoutine(InvokeAfterSeconds(static_cast<float>(seconds), std::move(callback)));
}

}  // namespace lexiburst
