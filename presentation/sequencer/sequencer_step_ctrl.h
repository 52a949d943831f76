#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/flow/sequencer_step_condition.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_step_events.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

class SequencerCtrl;

// One step of a sequence: after its delay it runs its command on its target,
// then either waits for the command to finish or lets the next step start at
// once. Owned by its sequencer (shared, so a running step outlives a change
// of the sequencer's list); only the sequencer calls these operations.
class SequencerStepCtrl : public std::enable_shared_from_this<SequencerStepCtrl> {
public:
    bool disableThisStep = false;
    // Gates for the step; empty means none.
    std::vector<std::shared_ptr<SequencerStepCondition>> stepConditions;
    SequencerTarget targetObject;
    double commandExecutionDelay = 0.0;  // seconds of game time
    std::shared_ptr<const BaseSequencerCommandSo> command;
    bool joinWithNextStep = false;
    SequencerStepEvents stepEvents;

    // Makes the runtime command (once) and lets it set its initial state.
    // A command whose target does not fit throws out of here.
    void Init(SequencerCtrl& owner);
    void SequenceTriggered();
    engine::Routine Execute();
    void Restore();
    void Disable();
    // The callback the command reports completion through.
    void CommandComplete();

    bool HasCommandInstance() const { return _commandInstance != nullptr; }

private:
    bool Active() const { return !disableThisStep && command && _commandInstance; }
    bool AllConditionsPass() const;
    engine::Routine CommandUpdate();

    engine::Ref<SequencerCtrl> _sequencerCtrl;
    std::shared_ptr<ISequencerCommand> _commandInstance;
    bool _stepComplete = false;
};

}  // namespace lexiburst
