/*
 * Looks up the range that holds the finished level and, once the level is at that range's end,
 * records the coming mechanic as a pending unlock in the roadmap save.
 */
#include "meta/progress/check_roadmap_target_reached_cmd.h"

#include "meta/progress/get_roadmap_schedule_for_level_qry.h"
#include "meta/progress/roadmap_progression_service.h"

namespace lexiburst {

void CheckRoadmapTargetReachedCmd::Execute(int levelCompletedIndex) {
    const auto range = GetRoadmapScheduleForLevelQry::Execute(levelCompletedIndex);
    // With a range of 5 to 10, level 9 returns here and level 10 goes on.
    if (!range || levelCompletedIndex < range->range.max) return;
    const auto& progression = RoadmapProgressionService::ProgressionData();
    progression->pendingUnlock = true;
    progression->pendingUnlockMechanic = range->nextMechanicType;
    progression->pendingUnlockPrevious = *range;
    RoadmapProgressionService::ProgressionService().MarkSaveDirty(false);
}

}  // namespace lexiburst
