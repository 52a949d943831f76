#pragma once

#include "engine/scene/behaviour.h"

namespace lexiburst {

// A condition the sequencer asks before it plays a step (for example, that
// the player has infinite lives).
class SequencerStepConditionCtrl : public engine::Behaviour {
public:
    virtual bool CanTriggerStep() = 0;
};

}  // namespace lexiburst
