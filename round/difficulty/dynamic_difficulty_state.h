#pragma once

#include "foundation/flow/installable_step.h"

namespace lexiburst {

// Assigns the level its difficulty key once per level; the difficulty module installs the work.
struct DynamicDifficultyState {
    static void ConfigureForLevel() { Step.Run(); }

    static inline InstallableStep Step;
};

}  // namespace lexiburst
