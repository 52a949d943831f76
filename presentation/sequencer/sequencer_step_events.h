#pragma once

#include "engine/core/event.h"

namespace lexiburst {

// The moments of one sequencer step that other code listens to.
struct SequencerStepEvents {
    engine::Event<> onStepStart;
    // Raised right after the command started; an instant command has already
    // reported completion by then.
    engine::Event<> onCommandExecute;
    // Every frame while the command runs, from the frame it was executed in.
    engine::Event<> onCommandUpdate;
    // Each time the command reports completion.
    engine::Event<> onCommandComplete;
    // When the step ends; for a joined step, right after its command started.
    engine::Event<> onStepComplete;
};

}  // namespace lexiburst
