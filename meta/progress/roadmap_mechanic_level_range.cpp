/*
 * Maps a roadmap range to JSON through a table built on the first call.
 */
#include "meta/progress/roadmap_mechanic_level_range.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<RoadmapMechanicLevelRange>& RoadmapMechanicLevelRange::JsonFields() {
    using M = RoadmapMechanicLevelRange;
    // These keys are stored in saves, so renaming one orphans its saved value.
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("range", &M::range), engine::JsonField("previousMechanicType", &M::previousMechanicType),
        engine::JsonField("nextMechanicType", &M::nextMechanicType));
    return table;
}

}  // namespace lexiburst
