#include "sdk/engagement/pavilion/core/sequence.h"

#include "sdk/engagement/pavilion/core/visual_object.h"

namespace bfn::pavilion {

Sequence::Sequence(const Sequence& other) { *this = other; }

Sequence& Sequence::operator=(const Sequence& other) {
    if (this == &other) return *this;
    transitionData.clear();
    for (const auto& step : other.transitionData) transitionData.push_back(step ? step->Clone() : nullptr);
    return *this;
}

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

std::function<void()> Sequence::CompleteCallback(bool fireEvents) {
    return [self = std::weak_ptr<Sequence*>(_self), fireEvents] {
        const auto sequence = self.lock();
        if (!sequence) return;
        (*sequence)->_isPlaying = false;
        if (fireEvents) (*sequence)->Complete.Raise();
    };
}

void Sequence::QueueStep(VisualObject& visualObject, const std::shared_ptr<TransitionData>& step, bool instant) {
    if (auto* crossFade = dynamic_cast<TransitionDataCrossFade*>(step.get())) {
        visualObject.AddTransitionCrossFade(*crossFade, instant, false);
    } else if (auto* oneShot = dynamic_cast<TransitionDataOneShot*>(step.get())) {
        visualObject.AddTransitionOneShot(*oneShot, false, false);
    } else if (auto* wait = dynamic_cast<TransitionDataWait*>(step.get())) {
        visualObject.AddWait(*wait, false, false);
    } else if (auto event = std::dynamic_pointer_cast<TransitionDataEvent>(step)) {
        visualObject.AddCallback({event->Id(), [event] { event->Event().Raise(); }}, false);
    }
}

void Sequence::Play(VisualObject& visualObject, bool instant, bool interrupt, bool fireEvents) {
    const std::string* last = LastStepId();
    if (!last) return;
    const std::string lastId = *last;
    visualObject.AddCallback({lastId, StartCallback(fireEvents)}, interrupt);
    for (const auto& step : transitionData) QueueStep(visualObject, step, instant);
    visualObject.AddCallback({lastId, CompleteCallback(fireEvents)}, false);
}

void Sequence::PlaySequentially(VisualObject& visualObject, bool instant, bool interrupt, bool fireEvents) {
    const std::string* last = LastStepId();
    if (!last) return;
    const std::string lastId = *last;
    visualObject.AddCallback({lastId, StartCallback(fireEvents)}, interrupt);
    PlayStepSequentially(visualObject, 0, instant, fireEvents, lastId);
}

void Sequence::PlayStepSequentially(VisualObject& visualObject, std::size_t index, bool instant, bool fireEvents,
                                    const std::string& lastId) {
    // An empty entry has no group to wait on: the next step follows at once.
    while (index < transitionData.size() && !transitionData[index]) ++index;
    if (index >= transitionData.size()) {
        visualObject.AddCallback({lastId, CompleteCallback(fireEvents)}, false);
        return;
    }
    const std::shared_ptr<TransitionData> step = transitionData[index];
    QueueStep(visualObject, step, instant);
    auto next = [self = std::weak_ptr<Sequence*>(_self), target = &visualObject, index, instant, fireEvents,
                 lastId] {
        if (const auto sequence = self.lock())
            (*sequence)->PlayStepSequentially(*target, index + 1, instant, fireEvents, lastId);
    };
    visualObject.AddCallback({step->Id(), std::move(next)}, false);
}

void Sequence::Skip(VisualObject& visualObject) { visualObject.Skip(); }

void Sequence::Validate(VisualObject&) {}

}  // namespace bfn::pavilion
