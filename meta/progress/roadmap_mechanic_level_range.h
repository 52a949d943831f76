#pragma once

#include "engine/json/json_fwd.h"
#include "foundation/random/value_range.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// The levels from the one that introduces a mechanic to the one that
// introduces the next; neighbouring ranges share their boundary level.
struct RoadmapMechanicLevelRange {
    IntRange range;
    MechanicType previousMechanicType = MechanicType::None;  // introduced at `min`
    MechanicType nextMechanicType = MechanicType::None;      // introduced at `max`

    bool operator==(const RoadmapMechanicLevelRange&) const = default;

    static const engine::JsonFieldTable<RoadmapMechanicLevelRange>& JsonFields();
};

}  // namespace lexiburst
