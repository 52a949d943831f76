#pragma once

#include "mechanics/level/level_mechanics_state.h"

namespace lexiburst {

// Whether the active level enables a kind.
struct IsMechanicEnabledForLevelQry {
    static bool Execute(MechanicType type) { return LevelMechanicsState::MechanicsEnabled.ContainsMechanicType(type); }
};

}  // namespace lexiburst
