#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "foundation/flow/sequencer_step_condition_ctrl.h"

namespace lexiburst {

// One condition of a sequencer step and what to do with the step's verdict.
// The sequencer asks every condition of a step, then tells every condition
// the combined answer (true only when all agreed).
struct SequencerStepCondition {
    engine::Ref<SequencerStepConditionCtrl> condition;
    engine::Event<> conditionSuccess;
    engine::Event<> conditionFailure;

    void Invoke(bool success) const {
        if (success) {
            conditionSuccess.Raise();
        } else {
            conditionFailure.Raise();
        }
    }
};

}  // namespace lexiburst
