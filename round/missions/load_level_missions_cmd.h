#pragma once

#include "foundation/flow/installable_step.h"

namespace lexiburst {

// Builds the active level's missions; the missions module installs the work.
struct LoadLevelMissionsCmd {
    static void Execute() { Step.Run(); }

    static inline InstallableStep Step;
};

}  // namespace lexiburst
