/*
 * Builds a mechanic value and gives it the behaviour of its kind by attaching components. Execute
 * picks one Add function by type; each appends to the new value's component list through
 * AddComponent and sets the few fields that differ from their defaults. What a kind does is
 * decided by which components are present or left out, so adding or removing one line changes its
 * rules. The level and the mechanic settings are read at build time, so they must be in force
 * before the call.
 */
#include "mechanics/model/generate_mechanic_data_container_qry.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "mechanics/butterfly/get_random_butterfly_target_qry.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/model/reposition_mechanic_components.h"
#include "round/level/level_state.h"

namespace lexiburst {
namespace {

using Q = GenerateMechanicDataContainerQry;

// The bottom row of the active level's board. Without a level no row is
// reached, so an apple made outside a level is never collected by mistake.
int BottomRow() {
    const auto& level = LevelState::ActiveLevel();
    // Rows count from 0 at the top, so a board of 8 rows gives 7.
    return level ? level->gridSize.rows - 1 : std::numeric_limits<int>::max();
}

// The hit is announced, but with no modify or health component the multiplier asks for no change
// of its value and absorbs nothing.
void AddMultiplier(MechanicValueDataModel& m) { Q::AddComponent<CellTryClearEventMechanicComponent>(m); }

void AddExtraMove(MechanicValueDataModel& m) {
    Q::AddComponent<TileClearedEventMechanicComponent>(m);
    Q::AddComponent<PlayedWordOnClearRegisterMechanicComponent>(m);
}

void AddBox(MechanicValueDataModel& m) {
    Q::AddComponent<TileTryClearEventMechanicComponent>(m);
    // Keeps its default modifier of -1, so a box of value 3 goes to 2, 1 and 0 on successive hits,
    // while the health component absorbs hits as long as the value is above 0.
    Q::AddComponent<TileTryClearModifyValueMechanicComponent>(m);
    Q::AddComponent<HealthMechanicComponent>(m);
    Q::AddComponent<PreventClearScoreMechanicComponent>(m);
    Q::AddComponent<TileValueModifiedEventMechanicComponent>(m);
    Q::AddComponent<ConditionalClearMechanicComponent>(m);
    Q::AddComponent<CollectableMechanicComponent>(m);
    Q::AddComponent<CollectableTileValueModifiedProgressMissionMechanicComponent>(m);
}

void AddApple(MechanicValueDataModel& m) {
    Q::AddComponent<LetterPreventionMechanicComponent>(m);
    Q::AddComponent<PreventPlayableMechanicComponent>(m);
    Q::AddComponent<CollectableMechanicComponent>(m);
    Q::AddComponent<TileMovementPositionReachedEventMechanicComponent>(m);
    Q::AddComponent<BlocksRepositionMechanicsComponent>(m);
    // The field starts at 0, the top row, so leaving it unset would let the below-row rule hold at
    // once. The row is copied here, so a later change of level does not alter it by itself.
    Q::AddComponent<TileFallsBelowRowEventMechanicComponent>(m).row = BottomRow();
    Q::AddComponent<ClearTileBelowRowMechanicComponent>(m);
    Q::AddComponent<TileClearedEventMechanicComponent>(m);
    Q::AddComponent<TileValueModifiedEventMechanicComponent>(m);
    Q::AddComponent<CollectableTileClearedProgressMissionMechanicComponent>(m);
    Q::AddComponent<ConditionalClearMechanicComponent>(m);
    Q::AddComponent<ConditionalForceClearMechanicComponent>(m);
    Q::AddComponent<PreventClearScoreMechanicComponent>(m);
    Q::AddComponent<PreventDiscardMechanicComponent>(m);
}

void AddIce(MechanicValueDataModel& m) {
    Q::AddComponent<CellTryClearEventMechanicComponent>(m);
    // The box's countdown on the cell side: ice of value 2 goes to 1, then 0. Cell and tile
    // components are separate kinds, so swapping in the tile ones would move the behaviour to the
    // tile.
    Q::AddComponent<CellTryClearModifyValueMechanicComponent>(m);
    Q::AddComponent<HealthMechanicComponent>(m);
    Q::AddComponent<PreventClearScoreMechanicComponent>(m);
    Q::AddComponent<CellValueModifiedEventMechanicComponent>(m);
    Q::AddComponent<ConditionalClearMechanicComponent>(m);
    Q::AddComponent<CellPositionLockedMechanicComponent>(m);
    const auto config = GetConfigForMechanicQry::Execute<IceConfigDataModel>(MechanicType::Ice);
    // Missing settings leave this component out, so ice does not block then; the scanner treats
    // missing settings the other way round, by adding its component.
    if (config && config->blocksFallingTiles) Q::AddComponent<CellBlocksFallingTilesMechanicComponent>(m);
    Q::AddComponent<CollectableMechanicComponent>(m);
    Q::AddComponent<CollectableCellValueModifiedProgressMissionMechanicComponent>(m);
    Q::AddComponent<PreventDiscardMechanicComponent>(m);
}

void AddBlocked(MechanicValueDataModel& m) {
    Q::AddComponent<LetterPreventionMechanicComponent>(m);
    Q::AddComponent<PreventPlayableMechanicComponent>(m);
    Q::AddComponent<CellPositionLockedMechanicComponent>(m);
    Q::AddComponent<NoTileSpawningComponent>(m);
    Q::AddComponent<PreventClearScoreMechanicComponent>(m);
    Q::AddComponent<PreventClearPreviewMechanicComponent>(m);
    Q::AddComponent<ConditionalClearMechanicComponent>(m);
    // No health or modify component goes with it, so hits do not wear the mechanic down.
    Q::AddComponent<PreventClearMechanicComponent>(m);
    Q::AddComponent<PreventCrossClearSelectionMechanicComponent>(m);
}

void AddLetterApple(MechanicValueDataModel& m) {
    // Takes the apple's row, clear and collect components but not its LetterPrevention,
    // PreventPlayable or BlocksReposition ones. A change to the falling rule has to be made in
    // both lists.
    Q::AddComponent<GoalLetterPreventionMechanicComponent>(m);
    Q::AddComponent<CollectableMechanicComponent>(m);
    Q::AddComponent<TileMovementPositionReachedEventMechanicComponent>(m);
    Q::AddComponent<TileFallsBelowRowEventMechanicComponent>(m).row = BottomRow();
    Q::AddComponent<ClearTileBelowRowMechanicComponent>(m);
    Q::AddComponent<TileClearedEventMechanicComponent>(m);
    Q::AddComponent<TileValueModifiedEventMechanicComponent>(m);
    Q::AddComponent<CollectableTileClearedProgressMissionMechanicComponent>(m);
    Q::AddComponent<PreventClearScoreMechanicComponent>(m);
    Q::AddComponent<ConditionalClearMechanicComponent>(m);
    Q::AddComponent<ConditionalForceClearMechanicComponent>(m);
    Q::AddComponent<PreventClearPreviewTintingMechanicComponent>(m);
    Q::AddComponent<PreventDiscardMechanicComponent>(m);
}

void AddButterfly(MechanicValueDataModel& m) {
    Q::AddComponent<TileTryClearEventMechanicComponent>(m);
    Q::AddComponent<ConditionalClearMechanicComponent>(m);
    Q::AddComponent<CollectableMechanicComponent>(m);
    // Each hit of the tile counts for the mission; no modify component is attached, so progress
    // does not wait for a change of value.
    Q::AddComponent<CollectableTileTryClearProgressMissionMechanicComponent>(m);
    Q::AddComponent<RepositionAfterMovesAssignTileDataMechanicComponent>(m);
    Q::AddComponent<GuidMechanicComponent>(m);
    Q::AddComponent<RepositionDataMechanicComponent>(m);
    // Discards and moves share one target selector, so a change in how targets are picked reaches
    // both.
    Q::AddComponent<RepositionAfterDiscardMechanicComponent>(m).CustomCellSelector =
        &GetRandomButterflyTargetQry::Execute;
    // The reference is to the heap object the list holds, not to a slot of the list, so appending
    // more components would not invalidate it.
    auto& afterMoves = Q::AddComponent<RepositionAfterMovesMechanicComponent>(m);
    afterMoves.SetStartingMoveCount(1, true);
    afterMoves.CustomCellSelector = &GetRandomButterflyTargetQry::Execute;
}

void AddScanner(MechanicValueDataModel& m) {
    Q::AddComponent<CellTraversedEventMechanicComponent>(m);
    Q::AddComponent<CollectableMechanicComponent>(m);
    Q::AddComponent<CollectableTraversedProgressMissionMechanicComponent>(m);
    Q::AddComponent<BlocksRepositionMechanicsComponent>(m);
    // Keeps the cell from clearing, while the fake-clear component below still lets a clear pick
    // it as an extra cell; collection comes from the trace passing over it instead.
    Q::AddComponent<PreventClearMechanicComponent>(m);
    Q::AddComponent<ForceClearPreviewMechanicComponent>(m);
    Q::AddComponent<ForceFakeClearMechanicComponent>(m);
    // Without settings a scanned cell is not traceable, as the settings'
    // own default says.
    const auto config = GetConfigForMechanicQry::Execute<ScannerConfigDataModel>(MechanicType::Scanner);
    if (!config || !config->tilesPlayable) Q::AddComponent<PreventPlayableMechanicComponent>(m);
}

void AddCamera(MechanicValueDataModel& m) {
    // Unlike Blocked, a camera carries no PreventPlayable component and may be picked for a fake
    // clear, though it does not clear itself.
    Q::AddComponent<NoTileSpawningComponent>(m);
    Q::AddComponent<LetterPreventionMechanicComponent>(m);
    Q::AddComponent<PreventClearScoreMechanicComponent>(m);
    Q::AddComponent<PreventClearMechanicComponent>(m);
    Q::AddComponent<CellPositionLockedMechanicComponent>(m);
    Q::AddComponent<PreventDiscardMechanicComponent>(m);
    Q::AddComponent<ForceClearPreviewMechanicComponent>(m);
    Q::AddComponent<ForceFakeClearMechanicComponent>(m);
}

}  // namespace

std::shared_ptr<MechanicValueDataModel> GenerateMechanicDataContainerQry::Execute(MechanicType type) {
    auto mechanic = std::make_shared<MechanicValueDataModel>(type);
    switch (type) {
        case MechanicType::None:
            break;
        case MechanicType::Multiplier:
            AddMultiplier(*mechanic);
            break;
        case MechanicType::ExtraMove:
            AddExtraMove(*mechanic);
            break;
        case MechanicType::Box:
            AddBox(*mechanic);
            break;
        case MechanicType::Apple:
            AddApple(*mechanic);
            break;
        case MechanicType::Ice:
            AddIce(*mechanic);
            break;
        case MechanicType::Blocked:
            AddBlocked(*mechanic);
            break;
        case MechanicType::LetterApple:
            AddLetterApple(*mechanic);
            break;
        case MechanicType::Butterfly:
            AddButterfly(*mechanic);
            break;
        case MechanicType::Scanner:
            AddScanner(*mechanic);
            break;
        case MechanicType::Camera:
            AddCamera(*mechanic);
            break;
        default:
            // A kind added to the enumeration without a case above still compiles and then throws
            // here at run time.
            throw std::logic_error("Mechanic type " + MechanicTypeName(type) +
                                   " is not supported in GenerateMechanicDataContainerQry. Please add it.");
    }
    return mechanic;
}

}  // namespace lexiburst
