/*
 * Scans the saved ranges in order, both ends inclusive, and returns a copy of the first that holds
 * the level.
 */
#include "meta/progress/get_roadmap_schedule_for_level_qry.h"

#include "meta/progress/roadmap_progression_service.h"

namespace lexiburst {

std::optional<RoadmapMechanicLevelRange> GetRoadmapScheduleForLevelQry::Execute(int level) {
    const auto& ranges = RoadmapProgressionService::ProgressionData()->mechanicLevelRanges;
    if (!ranges) return std::nullopt;
    // With ranges 1 to 5 and 5 to 10, level 5 gives the first.
    for (const auto& range : *ranges)
        if (range.range.min <= level && level <= range.range.max) return range;
    return std::nullopt;
}

}  // namespace lexiburst
