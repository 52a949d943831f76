/*
 * Works out whether a hit empties a cell, in two stages. TryClearCell applies the hit to the
 * cell's mechanics and then to its tile, and combines their answers with the lock and the tile's
 * force rule into ClearPending. OnCellCleared then passes the decided clear to the same mechanics
 * and the tile. Clearable answers a similar question without hitting anything. Mechanics are
 * driven by the components they carry, not by their type.
 */
#include "board/tiles/cell_clear_ctrl.h"

#include <algorithm>
#include <vector>

#include "board/tiles/mechanic_hit_multiplier.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_clear_ctrl.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "presentation/tile_visuals/cell_animation_ctrl.h"
#include "round/missions/cell_mission_matching_ctrl.h"
#include "round/missions/contribute_mission_progress_cmd.h"
#include "round/missions/tile_mission_matching_ctrl.h"

namespace lexiburst {

namespace {

// The cell's values as they stand; a controller told of a hit may change the
// container, so walks run over a copy of its entries.
std::vector<MechanicsContainer::Entry> CellValues(const TileCell& cell) {
    // Only the entries are copied; the values they point to are shared, so a change made during a
    // walk reaches the cell's record.
    if (!cell.Data()) return {};
    return cell.Data()->cellMechanics().mechanicValues();
}

GridItemMechanicCtrl* CellController(const TileCell& cell, MechanicType type) {
    CellMechanicsParentCtrl* parent = cell.CellMechanicsCtrl();
    return parent ? parent->TryGetController(type) : nullptr;
}

}  // namespace

// Read-only: the lock, the cell's mechanics and the tile can each refuse. An empty cell that
// nothing blocks counts as clearable.
bool CellClearCtrl::Clearable() const {
    const TileCell* owner = cell();
    if (!owner) return false;
    if (owner->IsLocked()) return false;
    for (const auto& [type, value] : CellValues(*owner)) {
        if (value->HasComponent<PreventClearMechanicComponent>()) return false;
        if (value->HasComponent<ConditionalClearMechanicComponent>() && value->HasComponent<HealthMechanicComponent>() &&
            value->value > 0)
            return false;
    }
    const Tile* tile = owner->Item();
    if (!tile) return true;
    const auto* tileClear = tile->TileClearCtrl();
    return !tileClear || tileClear->Clearable(nullptr);
}

bool CellClearCtrl::TryClearCell(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    TileCell* owner = cell();
    ClearCalculating = true;
    // Read before the hit, so a mechanic that reacts to this hit cannot change the lock the
    // decision uses.
    const bool locked = owner && owner->IsLocked();
    const bool cellAllows = TryClearMechanics(playedWord);
    Tile* tile = owner ? owner->Item() : nullptr;
    // The tile is always hit too, so that its mechanics react to every hit
    // even when the cell already refuses.
    bool tileAllows = true;
    if (tile && tile->TileClearCtrl()) tileAllows = tile->TileClearCtrl()->TryClearTile(playedWord);
    // Asked after both hits, so the tile answers from its state after them.
    const bool force = ShouldForceClear(playedWord);
    ClearCalculating = false;
    // Force overrides the lock and both refusals, but the hits above have been applied by then and
    // stay applied.
    ClearPending = owner && ((!locked && cellAllows && tileAllows) || force);
    if (!owner) return false;

    if (!ClearPending) {
        // A refused clear leaves the cell and tile on the board, so their mission matching is
        // refreshed here.
        if (auto* matching = owner->MissionMatchingCtrl()) matching->RefreshMissionMatchingState(false);
        if (tile && tile->MissionMatchingCtrl()) tile->MissionMatchingCtrl()->RefreshMissionMatchingState(false);
    }
    owner->RefreshDisplay();
    return ClearPending;
}

// Hits each mechanic once and returns whether they all let the cell clear. The walk goes on after
// a refusal, so that later mechanics still take their hit.
bool CellClearCtrl::TryClearMechanics(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    TileCell* owner = cell();
    if (!owner) return true;
    const auto multiplierConfig = MechanicHitMultiplier::ReadConfig();
    bool result = true;
    for (const auto& [type, value] : CellValues(*owner)) {
        MechanicValueDataModel& mechanic = *value;
        if (mechanic.HasComponent<PreventClearMechanicComponent>()) result = false;
        if (!mechanic.HasComponent<CellTryClearEventMechanicComponent>()) continue;
        // Registers the value as it was before this hit, since the change comes further down.
        if (playedWord && mechanic.HasComponent<PlayedWordTryClearRegisterMechanicComponent>())
            playedWord->clearedMechanics.Add(type, mechanic.value);

        const auto* modify = mechanic.GetComponent<CellTryClearModifyValueMechanicComponent>();
        if (!mechanic.HasComponent<ConditionalClearMechanicComponent>() || !modify) continue;
        if (mechanic.HasComponent<HealthMechanicComponent>()) {
            // Used-up health no longer blocks, so the hit goes through. With health 1 and a
            // modifier of -1, the first hit brings it to 0 and is refused; the second passes.
            if (mechanic.value <= 0) continue;
            result = false;  // the hit is absorbed
        }

        int progress = modify->modifierValue;
        // The factor scales the step, not the value: a modifier of -1 with a factor of 2 gives a
        // progress of -2.
        if (mechanic.HasComponent<CellTryClearValueModifiedMultipliedMechanicComponent>())
            progress *= MechanicHitMultiplier::Factor(multiplierConfig.get(), playedWord.get());
        // Without progress nothing is registered or announced, though a health mechanic has
        // already refused the clear.
        if (progress == 0) continue;
        // The value stops at 0, but the progress passed on below is not cut: value 1 with progress
        // -2 becomes 0 and still reports -2.
        mechanic.value = std::max(0, mechanic.value + progress);

        if (!mechanic.HasComponent<CellValueModifiedEventMechanicComponent>()) continue;
        if (playedWord && mechanic.HasComponent<PlayedWordRegisterValueModifiedMechanicComponent>())
            playedWord->clearedMechanics.Add(type, progress);
        if (mechanic.HasComponent<CollectableMechanicComponent>() &&
            mechanic.HasComponent<CollectableCellValueModifiedProgressMissionMechanicComponent>())
            ContributeMissionProgressCmd::Execute(type, progress, true);
        // Told last, so the controller finds the new value in place.
        if (GridItemMechanicCtrl* controller = CellController(*owner, type)) controller->OnCellValueModified(progress);
    }
    return result;
}

bool CellClearCtrl::ShouldForceClear(const std::shared_ptr<PlayedWordDataModel>& playedWord) const {
    const TileCell* owner = cell();
    const Tile* tile = owner ? owner->Item() : nullptr;
    const auto* tileClear = tile ? tile->TileClearCtrl() : nullptr;
    return tileClear && tileClear->ShouldForceClear(playedWord);
}

void CellClearCtrl::OnCellCleared(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    // Set here too, so the cell also counts as clearing when no TryClearCell came first.
    // PendingClearConcluded ends it.
    ClearPending = true;
    TileCell* owner = cell();
    if (!owner) return;
    for (const auto& [type, value] : CellValues(*owner)) {
        if (!value->HasComponent<CellClearedEventMechanicComponent>()) continue;
        if (playedWord && value->HasComponent<PlayedWordOnClearRegisterMechanicComponent>())
            playedWord->clearedMechanics.Add(type, value->value);
        if (GridItemMechanicCtrl* controller = CellController(*owner, type)) controller->OnCellCleared();
    }
    // The item is read after the controllers have run, because they may have changed what the cell
    // holds.
    if (Tile* tile = owner->Item(); tile && tile->TileClearCtrl()) tile->TileClearCtrl()->OnTileCleared(playedWord);
    if (auto* animation = owner->CellAnimationCtrl()) animation->AnimateSelectionReset();
}

}  // namespace lexiburst
