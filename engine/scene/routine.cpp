/*
 * Turns what a routine awaits into wait state on its promise: a phase together with a ready
 * condition, a frame number or a fixed-step number. Most waits suspend unconditionally, while
 * awaiting another Routine starts it as a child and suspends only if it is still unfinished.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

namespace {

using Promise = Routine::promise_type;

void WaitFrames(Promise& p, int frames, std::function<bool()> extra = {}) {
    p.phase = RoutineWaitPhase::Frame;
    // Fewer than one frame counts as one: at frame 100, a wait of 0 or 1 is ready at 101 and a
    // wait of 3 at 103. The extra condition is not called before that frame.
    const int readyFrame = Time::frameCount + (frames < 1 ? 1 : frames);
    if (extra) {
        p.ready = [readyFrame, extra = std::move(extra)] { return Time::frameCount >= readyFrame && extra(); };
    } else {
        p.ready = [readyFrame] { return Time::frameCount >= readyFrame; };
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    // An entry that no longer exists counts as not running.
    const auto entry = _entry.lock();
    return entry && !entry->finished;
}

std::suspend_always Promise::await_transform(NextFrame) {
    WaitFrames(*this, 1);
    return {};
}

std::suspend_always Promise::await_transform(WaitForFrames wait) {
    WaitFrames(*this, wait.frames);
    return {};
}

std::suspend_always Promise::await_transform(WaitForSeconds wait) {
    // The target is fixed when the wait begins: 0.5 seconds from time 10 ends at the first check
    // at 10.5 or later, and never in the same frame.
    const double target = Time::time + wait.seconds;
    WaitFrames(*this, 1, [target] { return Time::time >= target; });
    return {};
}

std::suspend_always Promise::await_transform(WaitForSecondsRealtime wait) {
    const double target = Time::unscaledTime + wait.seconds;
    WaitFrames(*this, 1, [target] { return Time::unscaledTime >= target; });
    return {};
}

std::suspend_always Promise::await_transform(WaitForEndOfFrame) {
    phase = RoutineWaitPhase::EndOfFrame;
    // At frame 100 this gives 100 while the end-of-frame step is still ahead, and 101 once it has
    // passed.
    readyFrame = Time::frameCount + (RoutineScheduler::pastEndOfFrameStep ? 1 : 0);
    ready = nullptr;
    return {};
}

std::suspend_always Promise::await_transform(WaitForFixedUpdate) {
    phase = RoutineWaitPhase::FixedStep;
    readyFixedStep = RoutineScheduler::fixedStepCount + 1;
    ready = nullptr;
    return {};
}

std::suspend_always Promise::await_transform(WaitUntil wait) {
    auto condition = std::move(wait.condition);
    // An empty condition ends the wait, since calling an empty std::function would throw.
    WaitFrames(*this, 1, [condition] { return !condition || condition(); });
    return {};
}

std::suspend_always Promise::await_transform(WaitWhile wait) {
    auto condition = std::move(wait.condition);
    WaitFrames(*this, 1, [condition] { return !condition || !condition(); });
    return {};
}

std::suspend_always Promise::await_transform(std::shared_ptr<CustomYieldInstruction> wait) {
    WaitFrames(*this, 1, [wait] { return !wait || !wait->keepWaiting(); });
    return {};
}

std::suspend_always Promise::await_transform(RoutineHandle other) {
    // Held weakly, so waiting does not keep the other routine's entry alive; an expired entry ends
    // the wait.
    auto entry = other.Entry();
    WaitFrames(*this, 1, [entry] {
        const auto e = entry.lock();
        return !e || e->finished;
    });
    return {};
}

Promise::NestedAwaiter Promise::await_transform(Routine inner) { return NestedAwaiter{this, inner.Release()}; }

bool Promise::NestedAwaiter::await_ready() {
    if (!inner) return true;
    const auto outerEntry = RoutineScheduler::Find(outer->self);
    Behaviour* owner = outerEntry ? outerEntry->owner.Get() : nullptr;
    // With no owner left to start the inner routine on, its coroutine frame is destroyed here and
    // the outer one carries on.
    if (!owner) {
        inner.destroy();
        inner = {};
        return true;
    }
    outer->phase = RoutineWaitPhase::Child;
    outer->ready = nullptr;
    // The exchange empties inner as the handle is passed on, so the coroutine frame has one owner.
    const auto innerEntry = RoutineScheduler::Start(*owner, Routine::Adopt(std::exchange(inner, {})), outerEntry);
    if (!innerEntry || innerEntry->finished) {
        // A child that finished at once leaves nothing to wait for, so the Child phase set before
        // the start is undone.
        outer->phase = RoutineWaitPhase::None;
        return true;
    }
    outerEntry->inner = innerEntry;
    return false;
}

}  // namespace engine
