#include "round/missions/tile_mission_matching_ctrl.h"

#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_clear_ctrl.h"

namespace lexiburst {

void TileMissionMatchingCtrl::RefreshMissionMatchingState(bool fromLevelConfigLoad) {
    if (const Tile* owner = tile()) {
        if (const auto* clear = owner->TileClearCtrl()) {
            if (clear->Clearing()) return;
            if (const auto* cellClear = clear->CellClearCtrl(); cellClear && cellClear->Clearing()) return;
        }
    }
    RecomputeMatchedMissions(fromLevelConfigLoad);
    MissionMatchingRefreshed.Raise();
}

}  // namespace lexiburst
