#pragma once

#include "foundation/flow/installable_step.h"

namespace lexiburst {

// The powerups' state of the round being played. The powerups module
// installs what its resets clear; until then they clear nothing.
struct PowerupsGameplayState {
    static void ResetBeforeGame() { BeforeGameStep.Run(); }
    static void ResetAfterGame() { AfterGameStep.Run(); }

    static inline InstallableStep BeforeGameStep;
    static inline InstallableStep AfterGameStep;
};

}  // namespace lexiburst
