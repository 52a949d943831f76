#pragma once

#include "foundation/flow/installable_step.h"

namespace lexiburst {

// Unlocks the powerups a level start earns; the powerups module installs the work.
struct TriggerGameStartedActionsCmd {
    static void Execute() { Step.Run(); }

    static inline InstallableStep Step;
};

}  // namespace lexiburst
