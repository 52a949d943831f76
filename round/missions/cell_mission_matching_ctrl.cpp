#include "round/missions/cell_mission_matching_ctrl.h"

#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/tile_cell.h"

namespace lexiburst {

void CellMissionMatchingCtrl::RefreshMissionMatchingState(bool fromLevelConfigLoad) {
    if (TileCell* owner = cell()) {
        if (auto* clear = owner->CellClearCtrl(); clear && clear->Clearing()) return;
    }
    RecomputeMatchedMissions(fromLevelConfigLoad);
    MissionMatchingRefreshed.Raise();
}

}  // namespace lexiburst
