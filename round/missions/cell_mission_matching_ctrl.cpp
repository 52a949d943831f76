/*
 * Keeps a cell's matched missions in step with its mechanics: while the component is enabled, its
 * subscriptions call the refresh, which rebuilds the list and then tells the listeners.
 */
#include "round/missions/cell_mission_matching_ctrl.h"

#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/tile_cell.h"
#include "round/missions/get_missions_matched_qry.h"

namespace lexiburst {

void CellMissionMatchingCtrl::OnEnable() {
    _subscriptions.Subscribe([this](bool fromLevelConfigLoad) { RefreshMissionMatchingState(fromLevelConfigLoad); });
}

// The callback holds this component's raw pointer, so it must not stay subscribed past the
// disable.
void CellMissionMatchingCtrl::OnDisable() { _subscriptions.Unsubscribe(); }

void CellMissionMatchingCtrl::RefreshMissionMatchingState(bool fromLevelConfigLoad) {
    const TileCell* owner = cell();
    if (!owner || !owner->Data() || owner->Data()->cellMechanics().Count() == 0) return;
    if (const auto* clear = owner->CellClearCtrl(); clear && clear->Clearing()) return;
    currentMatchedMissions = GetMissionsMatchedQry::ExecuteMechanicsContainer(owner->Data()->cellMechanics(), false);
    // Raised after the list is replaced, even when the new one is empty.
    MissionsMatchedRefreshed.Raise(fromLevelConfigLoad);
}

}  // namespace lexiburst
