/*
 * Runs a callback after a number of frames or seconds, through one shared coroutine started on the
 * given component.
 */
#include "foundation/utils/coroutine_utils.h"

#include <utility>

namespace lexiburst {

namespace {

// Both parameters are taken by value so that they live in the coroutine's frame during the wait;
// references to the caller's arguments could dangle.
template <typename Wait>
engine::Routine WaitThenInvoke(Wait wait, std::function<void()> callback) {
    co_await std::move(wait);
    if (callback) callback();
}

}  // namespace

engine::RoutineHandle CoroutineUtils::DelayedInvoke(engine::Behaviour& component, int frames, std::function<void()> callback) {
    return component.StartRoutine(WaitThenInvoke(engine::WaitForFrames{frames}, std::move(callback)));
}

engine::RoutineHandle CoroutineUtils::DelayedInvoke(engine::Behaviour& component, double seconds,
                                                    std::function<void()> callback) {
    return component.StartRoutine(WaitThenInvoke(engine::WaitForSeconds{seconds}, std::move(callback)));
}

}  // namespace lexiburst
