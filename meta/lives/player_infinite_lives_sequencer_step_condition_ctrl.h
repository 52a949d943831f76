#pragma once

#include "foundation/flow/sequencer_step_condition_ctrl.h"
#include "meta/lives/has_infinite_lives_qry.h"

namespace lexiburst {

// Lets a sequencer step play only while the player has infinite lives, or,
// with the flag cleared, only while they do not.
class PlayerInfiniteLivesSequencerStepConditionCtrl : public SequencerStepConditionCtrl {
public:
    bool infiniteLivesReturnsTrue = false;

    bool CanTriggerStep() override {
        const bool infinite = HasInfiniteLivesQry::Execute();
        return infiniteLivesReturnsTrue ? infinite : !infinite;
    }
};

}  // namespace lexiburst
