#include "sdk/engagement/pavilion/core/sequencer.h"

#include <utility>

namespace bfn::pavilion {

void Sequencer::Add(std::shared_ptr<Transition> transition) {
    if (transition) _queue.push_back(std::move(transition));
}

bool Sequencer::Tick(float deltaTime) {
    for (int completed = 0; !_queue.empty(); ++completed) {
        if (completed == kMaxTransitionsPerPass) return false;
        // Held here, since a callback may clear the queue it runs in.
        const std::shared_ptr<Transition> head = _queue.front();
        if (head->CurrentProgress() == Transition::Progress::NotStarted) head->_Begin();
        if (head->CurrentProgress() == Transition::Progress::InProgress) head->Tick(deltaTime);
        if (head->CurrentProgress() != Transition::Progress::Complete) break;
        // A callback that cleared the queue and queued anew has already let
        // go of this one: what is at the head now is still to run.
        if (!_queue.empty() && _queue.front() == head) _queue.pop_front();
    }
    return true;
}

}  // namespace bfn::pavilion
