#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/engagement/pavilion/core/transition_data.h"

namespace bfn::pavilion {

class VisualObject;

// An authored list of steps a component plays on its visual object to show
// a change of look. Each step goes on the queue of the group that owns its
// state; the group of the last step's state also carries the start and
// complete callbacks, so Start and Complete follow that group.
//
// A copy has steps of its own (shared setting assets stay shared) and starts
// with no listeners and not playing.
class Sequence {
public:
    Sequence() = default;
    Sequence(const Sequence& other);
    Sequence& operator=(const Sequence& other);

    std::vector<std::shared_ptr<TransitionData>> transitionData;

    // From the start callback to the complete callback of the latest run.
    bool IsPlaying() const { return _isPlaying; }
    // Whether playing it queues anything (some step is set).
    bool HasSteps() const { return LastStepId() != nullptr; }

    engine::Event<> Start;
    engine::Event<> Complete;

    // Queues every step at once: steps on different groups run side by side.
    // interrupt clears the last step's group first; instant makes the
    // cross-fades jump to their end. A step naming no state throws
    // std::out_of_range, with the steps before it left queued.
    void Play(VisualObject& visualObject, bool instant = false, bool interrupt = true, bool fireEvents = true);
    // Queues each step only once the previous step's group has finished what
    // was queued before it, so the steps follow each other across groups.
    void PlaySequentially(VisualObject& visualObject, bool instant = false, bool interrupt = true,
                          bool fireEvents = true);
    void Skip(VisualObject& visualObject);
    void Validate(VisualObject& visualObject);

    // Called once when the next run played ends: when its complete callback
    // is reached (with or without events), when a later interrupting play or
    // the visual object's end drops it, or at once when there is nothing to
    // play. A run that fails to queue never calls it. What waits on a run
    // uses this, so that no wait is left hanging.
    void AddRunEndHook(std::function<void()> hook);
    // Whether hooks are waiting for the next run.
    bool HasPendingRunEndHooks() const { return !_runEndHooks.empty(); }

private:
    class RunEnd;

    // The id of the last step that is not empty; none when all are.
    const std::string* LastStepId() const;
    std::function<void()> StartCallback(bool fireEvents);
    std::function<void()> CompleteCallback(bool fireEvents, std::shared_ptr<RunEnd> runEnd);
    std::shared_ptr<RunEnd> TakeRunEnd();
    static void QueueStep(VisualObject& visualObject, const std::shared_ptr<TransitionData>& step, bool instant);
    void PlayStepSequentially(VisualObject& visualObject, std::size_t index, bool instant, bool fireEvents,
                              const std::string& lastId, const std::shared_ptr<RunEnd>& runEnd);

    bool _isPlaying = false;
    std::vector<std::function<void()>> _runEndHooks;
    // Callbacks still queued when the sequence is gone find this empty and
    // do nothing.
    std::shared_ptr<Sequence*> _self = std::make_shared<Sequence*>(this);
};

}  // namespace bfn::pavilion
