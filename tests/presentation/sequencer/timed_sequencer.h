#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst::test {

// A sequencer that plays for a set time: one step with no command, only its
// delay (plus the frame a run waits before its first step).
inline SequencerCtrl* AddTimedSequencer(engine::SceneObject* object, double seconds) {
    auto* sequencer = object->AddComponent<SequencerCtrl>();
    auto wait = std::make_shared<SequencerStepCtrl>();
    wait->commandExecutionDelay = seconds;
    sequencer->sequenceSteps = {wait};
    return sequencer;
}

}  // namespace lexiburst::test
