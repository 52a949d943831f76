/*
 * Turns changes of look that report through events into tasks. One shared record ties the
 * listeners to the caller's task, and it is hooked up before the change starts, so a change that
 * finishes within the call still completes the task. Sequence runs go through AwaitRun, which also
 * watches for the end of the run; interactivity relies on the component's event alone.
 */
#include "sdk/engagement/pavilion/tasks/extensions.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task_completion_source.h"

namespace bfn::pavilion {

namespace {

// One awaited change: its task and the listener that completes it, taken
// away as soon as it has.
struct PendingChange {
    engine::TaskCompletionSource<void> source;
    engine::Subscription listener;

    // May run twice for one wait, from the event and from the end of the run; the Try form makes
    // the second call leave the task as it is.
    void Complete() {
        source.TrySetResult();
        listener.Reset();
    }
    void Fail(std::exception_ptr error) {
        listener.Reset();
        source.TrySetException(std::move(error));
    }
};

// Waits for the sequence's next Complete, or for the end of the run played
// next, whichever comes first; `play` starts that run.
template <typename Play>
engine::Task<void> AwaitRun(Sequence& sequence, Play&& play) {
    auto pending = std::make_shared<PendingChange>();
    pending->listener = sequence.Complete.Add([pending] { pending->Complete(); });
    // Covers runs that raise no Complete. It goes on before `play` because it belongs to the next
    // run started.
    sequence.AddRunEndHook([pending] { pending->Complete(); });
    try {
        play();
    } catch (...) {
        pending->Fail(std::current_exception());
    }
    return pending->source.GetTask();
}

std::string NameOf(const engine::Behaviour& component) {
    return component.sceneObject() ? component.sceneObject()->name() : std::string();
}

// Hands the error over inside the task, as AwaitRun does for a failed start, so callers meet both
// kinds of failure at the await.
engine::Task<void> Refused(const std::string& message) {
    engine::TaskCompletionSource<void> source;
    source.SetException(std::make_exception_ptr(std::logic_error(message)));
    return source.GetTask();
}

engine::Task<void> PlayOnScreen(Screen& screen, Sequence& sequence, bool instant) {
    VisualObject* visual = screen.GetVisualObject();
    if (!visual) return Refused("Screen '" + NameOf(screen) + "' has no initialised visual object to play on");
    // Plays without interrupting and with events on.
    return SequenceExtensions::PlayAsync(sequence, *visual, instant, false, true);
}

}  // namespace

engine::Task<void> SequenceExtensions::PlayAsync(Sequence& sequence, VisualObject& visualObject, bool instant,
                                                 bool interrupt, bool fireEvents) {
    return AwaitRun(sequence, [&] { sequence.Play(visualObject, instant, interrupt, fireEvents); });
}

engine::Task<void> ScreenExtensions::OpenAsync(Screen& screen, bool instant) {
    return PlayOnScreen(screen, screen.opened, instant);
}

engine::Task<void> ScreenExtensions::CloseAsync(Screen& screen, bool instant) {
    return PlayOnScreen(screen, screen.closed, instant);
}

engine::Task<void> InteractiveExtensions::SetInteractiveAsync(IInteractive& component, bool value, bool instant) {
    auto pending = std::make_shared<PendingChange>();
    // Added before the call below: a Button whose look has no steps raises its completion inside
    // SetInteractive, and a listener added later would miss it.
    pending->listener = component.SetInteractiveComplete.Add([pending](IInteractive*, bool) { pending->Complete(); });
    try {
        component.SetInteractive(value, instant);
    } catch (...) {
        pending->Fail(std::current_exception());
    }
    return pending->source.GetTask();
}

engine::Task<void> ToggleExtensions::SetToggleAsync(Toggle& toggle, bool value, bool instant, bool interrupt,
                                                    bool fireEvents) {
    if (!toggle.GetVisualObject())
        return Refused("Toggle '" + NameOf(toggle) + "' has no initialised visual object to play on");
    // Has to be the sequence SetToggle plays for this value, since the wait hangs on it: true
    // awaits `on`, false awaits `off`.
    Sequence& look = value ? toggle.on : toggle.off;
    return AwaitRun(look, [&] { toggle.SetToggle(value, instant, interrupt, fireEvents); });
}

engine::Task<void> ToggleExtensions::SetIsOnWithoutNotifyAsync(Toggle& toggle, bool value, bool instant,
                                                               bool interrupt) {
    // With events off, the end of the run completes the task, not the Complete event.
    return SetToggleAsync(toggle, value, instant, interrupt, false);
}

}  // namespace bfn::pavilion
