/*
 * Judges and carries out clears of one tile from the component flags on its mechanic values.
 * Clearable and ShouldForceClear judge without applying a hit, while TryClearMechanics, which
 * TryClearTile calls once the tile has data, spends the hit on the mechanics and reports whether
 * the tile may go. OnTileCleared then reports the finished clear to the cell's thumbs-up part, the
 * mechanics, the played word and the letter missions. The methods share the values held by the
 * tile's data, so a hit taken in one try changes what the next call answers.
 */
#include "board/tiles/tile_clear_ctrl.h"

#include <algorithm>
#include <vector>

#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/cell_thumbs_up_ctrl.h"
#include "board/tiles/mechanic_hit_multiplier.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "round/mission_hud/send_cleared_letter_indicators_cmd.h"
#include "round/missions/contribute_mission_progress_cmd.h"

namespace lexiburst {

namespace {

// Returns the list by value, so a loop keeps its own list while controllers react to the clear.
// The entries still lead to the tile's own values, which is how TryClearMechanics changes them. A
// missing tile or missing data gives an empty list.
std::vector<MechanicsContainer::Entry> TileValues(const Tile* tile) {
    if (!tile || !tile->TileData()) return {};
    return tile->TileData()->tileMechanics().mechanicValues();
}

// The row of the tile's cell record, when it has one.
bool TileRow(const Tile* tile, std::int32_t& row) {
    // On false, row is left untouched, so callers test the result before they compare it.
    if (!tile || !tile->TileData()) return false;
    auto cellData = tile->TileData()->cellData();
    if (!cellData) return false;
    row = cellData->row;
    return true;
}

}  // namespace

lexiburst::CellClearCtrl* TileClearCtrl::CellClearCtrl() const {
    const Tile* owner = tile();
    const TileCell* cell = owner ? owner->Cell() : nullptr;
    return cell ? cell->CellClearCtrl() : nullptr;
}

// A preventing mechanic blocks outright; health and row limits count only on mechanics that also
// carry the conditional component. Without a tile or mechanics nothing objects and the answer is
// true.
bool TileClearCtrl::Clearable(const MechanicValueDataModel* ignoreMechanic) const {
    const Tile* owner = tile();
    for (const auto& [type, value] : TileValues(owner)) {
        const MechanicValueDataModel& mechanic = *value;
        if (&mechanic == ignoreMechanic) continue;
        if (mechanic.HasComponent<PreventClearMechanicComponent>()) return false;
        if (!mechanic.HasComponent<ConditionalClearMechanicComponent>()) continue;
        if (mechanic.HasComponent<HealthMechanicComponent>() && mechanic.value > 0) return false;
        const auto* belowRow = mechanic.GetComponent<TileFallsBelowRowEventMechanicComponent>();
        std::int32_t row = 0;
        // Rows count downwards: with a limit of 5, a tile in row 3 is held back and one in row 5
        // is not. A tile without a cell record is not held back by this test.
        if (belowRow && mechanic.HasComponent<ClearTileBelowRowMechanicComponent>() && TileRow(owner, row) &&
            row < belowRow->row)
            return false;  // not yet down to its row
    }
    return true;
}

bool TileClearCtrl::TryClearTile(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    const Tile* owner = tile();
    if (!owner || !owner->TileData()) return true;
    return TryClearMechanics(playedWord);
}

// Walks the whole list even after a refusal, because each mechanic must still hear of the try and
// take its hit. The result only ever goes from true to false.
bool TileClearCtrl::TryClearMechanics(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    const Tile* owner = tile();
    const auto values = TileValues(owner);
    if (values.empty()) return true;
    const auto multiplierConfig = MechanicHitMultiplier::ReadConfig();
    bool result = true;
    for (const auto& [type, value] : values) {
        MechanicValueDataModel& mechanic = *value;
        GridItemMechanicCtrl* controller = nullptr;
        // The controller hears of the try before the value changes, and stays nullptr when the
        // mechanic has none.
        if (TryGetMechanic(mechanic, controller)) controller->OnTryTileClear();
        if (mechanic.HasComponent<PreventClearMechanicComponent>()) result = false;
        if (!mechanic.HasComponent<ConditionalClearMechanicComponent>()) continue;

        std::int32_t row = 0;
        // Same row test as in Clearable, but here the mechanic goes on and may still take the hit
        // below.
        if (const auto* belowRow = mechanic.GetComponent<TileFallsBelowRowEventMechanicComponent>();
            belowRow && TileRow(owner, row) && row < belowRow->row &&
            mechanic.HasComponent<ClearTileBelowRowMechanicComponent>())
            result = false;

        if (!mechanic.HasComponent<TileTryClearEventMechanicComponent>()) continue;
        if (const auto* modify = mechanic.GetComponent<TileTryClearModifyValueMechanicComponent>()) {
            if (mechanic.HasComponent<HealthMechanicComponent>()) {
                // Health already at zero no longer refuses the clear. The continue also skips the
                // try-clear mission step at the end of the loop.
                if (mechanic.value <= 0) continue;
                // The hit that brings health to zero is refused too: with value 1 and progress -1
                // the value becomes 0 and this try returns false. The next try finds 0 and lets
                // the tile go, if nothing else objects.
                result = false;  // the hit is absorbed
            }
            int progress = modify->modifierValue;
            if (mechanic.HasComponent<TileTryClearValueModifiedMultipliedMechanicComponent>())
                progress *= MechanicHitMultiplier::Factor(multiplierConfig.get(), playedWord.get());
            if (progress == 0) continue;
            // The value stops at zero. With modifier -1 and factor 2, progress is -2, so 3 becomes
            // 1.
            mechanic.value = std::max(0, mechanic.value + progress);
            // Without this component the value changes silently: no word entry, mission credit or
            // controller call follows.
            if (!mechanic.HasComponent<TileValueModifiedEventMechanicComponent>()) continue;
            if (playedWord && mechanic.HasComponent<PlayedWordRegisterValueModifiedMechanicComponent>())
                playedWord->clearedMechanics.Add(type, progress);
            if (mechanic.HasComponent<CollectableMechanicComponent>() &&
                mechanic.HasComponent<CollectableTileValueModifiedProgressMissionMechanicComponent>())
                ContributeMissionProgressCmd::Execute(type, progress, true);
            // Called after the value is stored, so the controller can read the new one.
            if (controller) controller->OnTileValueModified(progress);
        }
        if (mechanic.HasComponent<CollectableMechanicComponent>() &&
            mechanic.HasComponent<CollectableTileTryClearProgressMissionMechanicComponent>())
            ContributeMissionProgressCmd::Execute(type, 1, true);
    }
    return result;
}

// The counterpart of the row test in Clearable: with a limit of 5, row 5 or beyond forces the
// clear. One such mechanic is enough.
bool TileClearCtrl::ShouldForceClear(const std::shared_ptr<PlayedWordDataModel>& /*playedWord*/) const {
    const Tile* owner = tile();
    std::int32_t row = 0;
    for (const auto& [type, value] : TileValues(owner)) {
        const auto* belowRow = value->GetComponent<TileFallsBelowRowEventMechanicComponent>();
        if (belowRow && value->HasComponent<ConditionalForceClearMechanicComponent>() &&
            value->HasComponent<ClearTileBelowRowMechanicComponent>() && TileRow(owner, row) && row >= belowRow->row)
            return true;
    }
    return false;
}

void TileClearCtrl::OnTileCleared(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    Tile* owner = tile();
    if (!owner || !owner->TileData()) return;
    // Holding the data here keeps the letter readable below, whatever the controllers do to the
    // tile during the loop.
    const std::shared_ptr<TileData> data = owner->TileData();
    if (TileCell* cell = owner->Cell(); cell && cell->ThumbsUpCtrl()) cell->ThumbsUpCtrl()->OnTileCleared(playedWord);
    for (const auto& [type, value] : TileValues(owner)) {
        if (!value->HasComponent<TileClearedEventMechanicComponent>()) continue;
        // Registers the value as it stands at the clear, not a change as TryClearMechanics does.
        if (playedWord && value->HasComponent<PlayedWordOnClearRegisterMechanicComponent>())
            playedWord->clearedMechanics.Add(type, value->value);
        GridItemMechanicCtrl* controller = nullptr;
        if (TryGetMechanic(*value, controller)) controller->OnTileCleared();
    }
    if (data->letterData) {
        SendClearedLetterIndicatorsCmd::Execute(owner->transform(), data->letterData->letter);
        ContributeMissionProgressCmd::Execute(data->letterData->letter, 1, true);
    }
}

// Writes controller on both outcomes, so after false it is nullptr rather than a leftover from an
// earlier call.
bool TileClearCtrl::TryGetMechanic(const MechanicValueDataModel& value, GridItemMechanicCtrl*& controller) const {
    const Tile* owner = tile();
    const TileMechanicsParentCtrl* parent = owner ? owner->TileMechanicsCtrl() : nullptr;
    controller = parent ? parent->TryGetController(value.type) : nullptr;
    return controller != nullptr;
}

}  // namespace lexiburst
