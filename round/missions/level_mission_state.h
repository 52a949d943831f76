#pragma once

#include "foundation/flow/installable_step.h"

namespace lexiburst {

// The active level's missions. Setting them up for a level is the missions module's work, installed here.
struct LevelMissionState {
    static void ConfigureForLevel() { Step.Run(); }

    static inline InstallableStep Step;
};

}  // namespace lexiburst
