/*
 * Turns a list of steps into entries on the queues of a visual object's groups, framed by a start
 * and a complete callback on the group of the last set step. Play queues everything in one go,
 * while PlaySequentially queues one step plus a callback that queues the next. Queued callbacks
 * reach the sequence through a weak pointer, so they may outlive it. The hooks waiting on a run
 * travel in a shared RunEnd held by those callbacks, so reaching the last callback or dropping it
 * both end the run.
 */
#include "sdk/engagement/pavilion/core/sequence.h"

#include "engine/core/log.h"
#include "sdk/engagement/pavilion/core/visual_object.h"

namespace bfn::pavilion {

// The hooks of one run. They are called when the run's complete callback is
// reached, or else when the last callback that could reach it is dropped.
class Sequence::RunEnd {
public:
    explicit RunEnd(std::vector<std::function<void()>> hooks) : _hooks(std::move(hooks)) {}
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;
    // After a normal Fire the list is already empty, so the hooks are not called a second time
    // here.
    ~RunEnd() {
        try {
            Fire();
        } catch (...) {
            // Dropped from a queue being cleared: no caller to hand it to.
            engine::Log::Exception(std::current_exception(), "Ending a dropped Pavilion sequence run");
        }
    }

    void Fire() {
        // The hooks are moved out before the first call, so a hook that leads back here finds
        // nothing left to run.
        auto hooks = std::move(_hooks);
        _hooks.clear();
        for (auto& hook : hooks)
            if (hook) hook();
    }
    // For a run that failed to queue: its hooks hear nothing.
    void Disarm() { _hooks.clear(); }

private:
    std::vector<std::function<void()>> _hooks;
};

// The member initializers have already given this object its own _self, so the assignment only has
// to bring over the steps.
Sequence::Sequence(const Sequence& other) { *this = other; }

// Only the steps are replaced: listeners, waiting hooks and the playing flag of the assigned-to
// sequence stay as they are. Without the self check, the clear would empty the source too.
Sequence& Sequence::operator=(const Sequence& other) {
    if (this == &other) return *this;
    transitionData.clear();
    for (const auto& step : other.transitionData) transitionData.push_back(step ? step->Clone() : nullptr);
    return *this;
}

// Searches from the back, so steps A, B and an empty entry give B's id. The pointer leads into the
// step itself and is good only while that step lives, which is why the play methods copy the
// string.
const std::string* Sequence::LastStepId() const {
    for (auto step = transitionData.rbegin(); step != transitionData.rend(); ++step)
        if (*step) return &(*step)->Id();
    return nullptr;
}

std::function<void()> Sequence::StartCallback(bool fireEvents) {
    return [self = std::weak_ptr<Sequence*>(_self), fireEvents] {
        const auto sequence = self.lock();
        if (!sequence) return;
        (*sequence)->_isPlaying = true;
        if (fireEvents) (*sequence)->Start.Raise();
    };
}

std::function<void()> Sequence::CompleteCallback(bool fireEvents, std::shared_ptr<RunEnd> runEnd) {
    return [self = std::weak_ptr<Sequence*>(_self), fireEvents, runEnd] {
        if (const auto sequence = self.lock()) {
            (*sequence)->_isPlaying = false;
            // The playing flag is already down when listeners hear Complete, and the run's hooks
            // follow after them. The hooks fire even with events off or the sequence gone.
            if (fireEvents) (*sequence)->Complete.Raise();
        }
        if (runEnd) runEnd->Fire();
    };
}

void Sequence::AddRunEndHook(std::function<void()> hook) {
    if (hook) _runEndHooks.push_back(std::move(hook));
}

// Hands the waiting hooks over to the run being started, so hooks added from now on belong to the
// next run. A run nobody waits on gets a null RunEnd.
std::shared_ptr<Sequence::RunEnd> Sequence::TakeRunEnd() {
    if (_runEndHooks.empty()) return nullptr;
    auto runEnd = std::make_shared<RunEnd>(std::move(_runEndHooks));
    _runEndHooks.clear();
    return runEnd;
}

// An empty step matches none of the casts and queues nothing. Interrupt is false throughout, since
// clearing a queue here would drop the start callback or earlier steps of the same run.
void Sequence::QueueStep(VisualObject& visualObject, const std::shared_ptr<TransitionData>& step, bool instant) {
    if (auto* crossFade = dynamic_cast<TransitionDataCrossFade*>(step.get())) {
        visualObject.AddTransitionCrossFade(*crossFade, instant, false);
    } else if (auto* oneShot = dynamic_cast<TransitionDataOneShot*>(step.get())) {
        visualObject.AddTransitionOneShot(*oneShot, false, false);
    } else if (auto* wait = dynamic_cast<TransitionDataWait*>(step.get())) {
        visualObject.AddWait(*wait, false, false);
    } else if (auto event = std::dynamic_pointer_cast<TransitionDataEvent>(step)) {
        // The callback shares ownership of the step, so its event is still there to raise if the
        // list changes before the queue gets to it.
        visualObject.AddCallback({event->Id(), [event] { event->Event().Raise(); }}, false);
    }
}

void Sequence::Play(VisualObject& visualObject, bool instant, bool interrupt, bool fireEvents) {
    const std::shared_ptr<RunEnd> runEnd = TakeRunEnd();  // an empty sequence ends its run here
    const std::string* last = LastStepId();
    if (!last) return;
    const std::string lastId = *last;
    try {
        // Only this first entry may interrupt. With step A on group 1 and step B on group 2, group
        // 2 is cleared and gets start, B, complete, while group 1 just gets A behind whatever it
        // already holds; Complete therefore does not wait for A.
        visualObject.AddCallback({lastId, StartCallback(fireEvents)}, interrupt);
        for (const auto& step : transitionData) QueueStep(visualObject, step, instant);
        visualObject.AddCallback({lastId, CompleteCallback(fireEvents, runEnd)}, false);
    } catch (...) {
        // Releasing the RunEnd would otherwise call the hooks for a run the caller is told has
        // failed.
        if (runEnd) runEnd->Disarm();
        throw;
    }
}

void Sequence::PlaySequentially(VisualObject& visualObject, bool instant, bool interrupt, bool fireEvents) {
    const std::shared_ptr<RunEnd> runEnd = TakeRunEnd();
    const std::string* last = LastStepId();
    if (!last) return;
    const std::string lastId = *last;
    try {
        visualObject.AddCallback({lastId, StartCallback(fireEvents)}, interrupt);
        // Only the first step is queued now; the rest follow from callbacks while the groups tick.
        PlayStepSequentially(visualObject, 0, instant, fireEvents, lastId, runEnd);
    } catch (...) {
        if (runEnd) runEnd->Disarm();
        throw;
    }
}

void Sequence::PlayStepSequentially(VisualObject& visualObject, std::size_t index, bool instant, bool fireEvents,
                                    const std::string& lastId, const std::shared_ptr<RunEnd>& runEnd) {
    // An empty entry has no group to wait on: the next step follows at once.
    while (index < transitionData.size() && !transitionData[index]) ++index;
    // Past the last step the chain closes with the complete callback, on the same group that
    // carried the start callback.
    if (index >= transitionData.size()) {
        visualObject.AddCallback({lastId, CompleteCallback(fireEvents, runEnd)}, false);
        return;
    }
    const std::shared_ptr<TransitionData> step = transitionData[index];
    QueueStep(visualObject, step, instant);
    // For steps A and B, the callback behind A queues B and a callback behind it, and that one
    // arrives at index 2 and queues the complete callback. Each link carries runEnd, so clearing
    // the queue that holds the pending link also ends the run.
    auto next = [self = std::weak_ptr<Sequence*>(_self), target = &visualObject, index, instant, fireEvents, lastId,
                 runEnd] {
        if (const auto sequence = self.lock())
            (*sequence)->PlayStepSequentially(*target, index + 1, instant, fireEvents, lastId, runEnd);
    };
    visualObject.AddCallback({step->Id(), std::move(next)}, false);
}

// This acts on the whole visual object, so transitions queued by others are run through as well.
void Sequence::Skip(VisualObject& visualObject) { visualObject.Skip(); }

void Sequence::Validate(VisualObject&) {}

}  // namespace bfn::pavilion
