#include "presentation/sequencer/sequencer_step_ctrl.h"

#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

namespace {

// A condition whose controller is gone cannot vouch for the step.
bool CanTrigger(const std::shared_ptr<SequencerStepCondition>& gate) {
    SequencerStepConditionCtrl* condition = gate ? gate->condition.Get() : nullptr;
    return condition && condition->CanTriggerStep();
}

}  // namespace

void SequencerStepCtrl::Init(SequencerCtrl& owner) {
    _sequencerCtrl = &owner;
    if (!_commandInstance && command) _commandInstance = command->CreateInstance(targetObject);
    if (_commandInstance) _commandInstance->Init();
}

bool SequencerStepCtrl::AllConditionsPass() const {
    // Every condition is asked, so each sees the same run of the step.
    bool combined = true;
    for (const auto& gate : stepConditions) combined = CanTrigger(gate) && combined;
    return combined;
}

void SequencerStepCtrl::SequenceTriggered() {
    if (disableThisStep || !_commandInstance) return;
    for (const auto& gate : stepConditions)
        if (!CanTrigger(gate)) return;
    _commandInstance->SequenceTriggered();
}

engine::Routine SequencerStepCtrl::Execute() {
    // The routine keeps its step alive even if the sequencer drops it meanwhile.
    const std::shared_ptr<SequencerStepCtrl> keepAlive = weak_from_this().lock();
    if (disableThisStep) co_return;
    if (!stepConditions.empty()) {
        const bool combined = AllConditionsPass();
        for (const auto& gate : stepConditions)
            if (gate) gate->Invoke(combined);
        if (!combined) co_return;
    }

    _stepComplete = false;
    stepEvents.onStepStart.Raise();
    // A wait of 0 s would still cost a frame, which would pull apart steps
    // meant to start together.
    if (commandExecutionDelay > 0.0) co_await engine::WaitForSeconds{commandExecutionDelay};

    if (_commandInstance) {
        // A command may report long after its sequence is gone.
        _commandInstance->Execute([weakSelf = weak_from_this()] {
            if (auto self = weakSelf.lock()) self->CommandComplete();
        });
        stepEvents.onCommandExecute.Raise();
        if (SequencerCtrl* owner = _sequencerCtrl.Get()) owner->StartRoutine(CommandUpdate());
    } else {
        _stepComplete = true;
    }

    if (!joinWithNextStep && !_stepComplete) {
        engine::WaitUntil complete{[this] { return _stepComplete; }};
        co_await std::move(complete);
    }
    stepEvents.onStepComplete.Raise();
}

void SequencerStepCtrl::CommandComplete() {
    _stepComplete = true;
    stepEvents.onCommandComplete.Raise();
}

engine::Routine SequencerStepCtrl::CommandUpdate() {
    const std::shared_ptr<SequencerStepCtrl> keepAlive = weak_from_this().lock();
    if (!stepEvents.onCommandUpdate.HasHandlers()) co_return;
    while (!_stepComplete) {
        stepEvents.onCommandUpdate.Raise();
        co_await engine::NextFrame{};
    }
}

void SequencerStepCtrl::Restore() {
    if (!Active()) return;
    _commandInstance->Restore();
    _commandInstance.reset();
}

void SequencerStepCtrl::Disable() {
    if (Active()) _commandInstance->Disable();
}

}  // namespace lexiburst
