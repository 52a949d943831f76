/*
 * Forwards the engine's pause, focus and frame callbacks to subscribed handlers, and turns engine
 * waits into tasks. For a wait, the caller and a routine share one completion source: the routine
 * sets true after the wait, a guard inside it cancels if it is destroyed early, and the caller
 * cancels if the routine never started.
 */
#include "sdk/core/lifecycle/lifecycle_events.h"

#include "engine/core/time.h"
#include "engine/tasks/task_completion_source.h"

namespace bfn {

namespace {

// Cancels the task if the routine is dropped before the wait ends; once the
// result is set the cancellation no longer counts.
struct CancelUnlessCompleted {
    engine::TaskCompletionSource<bool> source;
    ~CancelUnlessCompleted() { source.TrySetCancelled(); }
};

// Both arguments are taken by value because they must live in the coroutine frame across the
// suspension; references to the caller's locals would dangle once AsyncYieldInstruction returns.
template <typename Wait>
engine::Routine WaitThenComplete(Wait wait, engine::TaskCompletionSource<bool> source) {
    // Must be constructed before the wait: destroying the suspended frame then runs its
    // destructor, which is what finishes the task.
    CancelUnlessCompleted guard{source};
    co_await std::move(wait);
    // Runs before the guard's destructor, so the result is already set when that tries to cancel.
    source.TrySetResult(true);
}

}  // namespace

engine::NewSubscription LifecycleEvents::AddApplicationPauseHandler(ApplicationPauseEventHandler handler) {
    return _applicationPauseEvent.Add(std::move(handler));
}
void LifecycleEvents::RemoveApplicationPauseHandler(engine::EventToken token) { _applicationPauseEvent.Remove(token); }

engine::NewSubscription LifecycleEvents::AddApplicationFocusHandler(ApplicationFocusEventHandler handler) {
    return _applicationFocusEvent.Add(std::move(handler));
}
void LifecycleEvents::RemoveApplicationFocusHandler(engine::EventToken token) { _applicationFocusEvent.Remove(token); }

engine::NewSubscription LifecycleEvents::AddUpdateHandler(UpdateEventHandler handler) {
    return _updateEvent.Add(std::move(handler));
}
void LifecycleEvents::RemoveUpdateHandler(engine::EventToken token) { _updateEvent.Remove(token); }

engine::Task<bool> LifecycleEvents::AsyncYieldInstruction(YieldInstruction yieldInstruction) {
    engine::TaskCompletionSource<bool> source;
    // The lambda is compiled once per wait type in the variant, so each type gets its own routine.
    // The wait is moved out of this function's own copy of the variant.
    const engine::RoutineHandle handle = std::visit(
        [&](auto& wait) { return StartRoutine(WaitThenComplete(std::move(wait), source)); }, yieldInstruction);
    // A refused start never runs the routine's body, so nothing else would
    // ever finish the task.
    if (!handle.IsRunning()) source.TrySetCancelled();
    return source.GetTask();
}

void LifecycleEvents::Update() {
    if (_updateEvent.HasHandlers()) _updateEvent.Raise(engine::Time::deltaTime);
}

void LifecycleEvents::OnApplicationPause(bool paused) {
    if (_applicationPauseEvent.HasHandlers()) _applicationPauseEvent.Raise(paused);
}

void LifecycleEvents::OnApplicationFocus(bool hasFocus) {
    if (_applicationFocusEvent.HasHandlers()) _applicationFocusEvent.Raise(hasFocus);
}

}  // namespace bfn
