/*
 * Keeps a tile's list of matching missions up to date. While the component is enabled, its
 * subscriptions call RefreshMissionMatchingState, which gathers the missions matched by the tile's
 * letter and by its mechanics and then raises MissionsMatchedRefreshed. A tile without data gets
 * an empty list and no event.
 */
#include "round/missions/tile_mission_matching_ctrl.h"

#include <algorithm>

#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_clear_ctrl.h"
#include "round/missions/get_missions_matched_qry.h"

namespace lexiburst {

void TileMissionMatchingCtrl::OnEnable() {
    _subscriptions.Subscribe([this](bool fromLevelConfigLoad) { RefreshMissionMatchingState(fromLevelConfigLoad); });
}

void TileMissionMatchingCtrl::OnDisable() { _subscriptions.Unsubscribe(); }

void TileMissionMatchingCtrl::RefreshMissionMatchingState(bool fromLevelConfigLoad) {
    const Tile* owner = tile();
    if (!owner || !owner->TileData()) {
        currentMatchedMissions.clear();
        return;
    }
    if (const auto* clear = owner->TileClearCtrl()) {
        if (clear->Clearing()) return;
        if (const auto* cellClear = clear->CellClearCtrl(); cellClear && cellClear->Clearing()) return;
    }
    const auto& data = *owner->TileData();
    std::vector<std::shared_ptr<Mission>> matched;
    if (data.letterData) matched = GetMissionsMatchedQry::Execute<std::string>(data.letterData->letter, false);
    for (const auto& mission : GetMissionsMatchedQry::ExecuteMechanicsContainer(data.tileMechanics(), false)) {
        // A mission matched by both the letter and a mechanic is listed once, with the letter
        // matches first.
        if (std::find(matched.begin(), matched.end(), mission) == matched.end()) matched.push_back(mission);
    }
    // The new list is in place before the event is raised, so listeners read the fresh matches.
    currentMatchedMissions = std::move(matched);
    MissionsMatchedRefreshed.Raise(fromLevelConfigLoad);
}

}  // namespace lexiburst
