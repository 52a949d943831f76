#pragma once

#include <optional>

#include "foundation/ui/panel_data.h"
#include "mechanics/model/mechanic_type.h"
#include "meta/progress/roadmap_mechanic_level_range.h"

namespace lexiburst {

// What the unlock popup announces: the mechanic, the range just finished and
// the one the player is in now (none past the last mechanic).
struct RoadmapUnlockedPopupPanelData : PanelData {
    MechanicType mechanic = MechanicType::None;
    RoadmapMechanicLevelRange previous;
    std::optional<RoadmapMechanicLevelRange> next;
};

}  // namespace lexiburst
