#pragma once

#include "mechanics/model/mechanic_component.h"

namespace lexiburst {

// The component kinds the clear of a cell or tile reads. Apart from the two
// that carry a field, each is a marker: carrying it is the whole message.

// The cell or tile never clears while the mechanic is on it.
class PreventClearMechanicComponent final : public CopyableMechanicComponent<PreventClearMechanicComponent> {};

// The mechanic decides through its other components whether a hit clears.
class ConditionalClearMechanicComponent final
    : public CopyableMechanicComponent<ConditionalClearMechanicComponent> {};

// A clear may still pick the cell as an extra cell although the mechanic
// prevents the clear itself: the clear only pretends to reach it.
class ForceFakeClearMechanicComponent final : public CopyableMechanicComponent<ForceFakeClearMechanicComponent> {};

// The value is health: a hit is absorbed while it is above 0.
class HealthMechanicComponent final : public CopyableMechanicComponent<HealthMechanicComponent> {};

// The tile clears only once it has come down to a row.
class ClearTileBelowRowMechanicComponent final
    : public CopyableMechanicComponent<ClearTileBelowRowMechanicComponent> {};

// The row at which the below-row rules fire (row 0 is the top row).
class TileFallsBelowRowEventMechanicComponent final
    : public CopyableMechanicComponent<TileFallsBelowRowEventMechanicComponent> {
public:
    int row = 0;
};

// The tile is cleared, whatever else is on it, once the below-row rule holds.
class ConditionalForceClearMechanicComponent final
    : public CopyableMechanicComponent<ConditionalForceClearMechanicComponent> {};

// A hit on the cell changes the value by `modifierValue`, -1 unless set
// (through the components below).
class CellTryClearEventMechanicComponent final
    : public CopyableMechanicComponent<CellTryClearEventMechanicComponent> {};
class CellTryClearModifyValueMechanicComponent final
    : public CopyableMechanicComponent<CellTryClearModifyValueMechanicComponent> {
public:
    int modifierValue = -1;
};
// The change is multiplied by the word's multiplier, when the multiplier
// mechanic says so.
class CellTryClearValueModifiedMultipliedMechanicComponent final
    : public CopyableMechanicComponent<CellTryClearValueModifiedMultipliedMechanicComponent> {};
// A change of the value is told to the mechanic's controller.
class CellValueModifiedEventMechanicComponent final
    : public CopyableMechanicComponent<CellValueModifiedEventMechanicComponent> {};
// The clear of the cell is told to the mechanic's controller.
class CellClearedEventMechanicComponent final
    : public CopyableMechanicComponent<CellClearedEventMechanicComponent> {};
// A change of another mechanic on the cell. No kind carries it and the
// clear reads nothing of it.
class CellOtherMechanicValueModifiedEventMechanicComponent final
    : public CopyableMechanicComponent<CellOtherMechanicValueModifiedEventMechanicComponent> {};

// The same four for the tile.
class TileTryClearEventMechanicComponent final
    : public CopyableMechanicComponent<TileTryClearEventMechanicComponent> {};
class TileTryClearModifyValueMechanicComponent final
    : public CopyableMechanicComponent<TileTryClearModifyValueMechanicComponent> {
public:
    int modifierValue = -1;
};
class TileTryClearValueModifiedMultipliedMechanicComponent final
    : public CopyableMechanicComponent<TileTryClearValueModifiedMultipliedMechanicComponent> {};
class TileValueModifiedEventMechanicComponent final
    : public CopyableMechanicComponent<TileValueModifiedEventMechanicComponent> {};
class TileClearedEventMechanicComponent final
    : public CopyableMechanicComponent<TileClearedEventMechanicComponent> {};
class TileOtherMechanicValueModifiedEventMechanicComponent final
    : public CopyableMechanicComponent<TileOtherMechanicValueModifiedEventMechanicComponent> {};

// What the played word records of the mechanic: its value when hit, its
// change, or its value when cleared.
class PlayedWordTryClearRegisterMechanicComponent final
    : public CopyableMechanicComponent<PlayedWordTryClearRegisterMechanicComponent> {};
class PlayedWordRegisterValueModifiedMechanicComponent final
    : public CopyableMechanicComponent<PlayedWordRegisterValueModifiedMechanicComponent> {};
class PlayedWordOnClearRegisterMechanicComponent final
    : public CopyableMechanicComponent<PlayedWordOnClearRegisterMechanicComponent> {};

// The mechanic is collected for missions of its type: on a change of the
// cell's or the tile's value, or on every hit of the tile.
class CollectableMechanicComponent final : public CopyableMechanicComponent<CollectableMechanicComponent> {};
class CollectableCellValueModifiedProgressMissionMechanicComponent final
    : public CopyableMechanicComponent<CollectableCellValueModifiedProgressMissionMechanicComponent> {};
class CollectableTileValueModifiedProgressMissionMechanicComponent final
    : public CopyableMechanicComponent<CollectableTileValueModifiedProgressMissionMechanicComponent> {};
class CollectableTileTryClearProgressMissionMechanicComponent final
    : public CopyableMechanicComponent<CollectableTileTryClearProgressMissionMechanicComponent> {};
// The mechanic's controller contributes when the tile clears (apples) or when
// the trace passes over the cell (scanner).
class CollectableTileClearedProgressMissionMechanicComponent final
    : public CopyableMechanicComponent<CollectableTileClearedProgressMissionMechanicComponent> {};
class CollectableTraversedProgressMissionMechanicComponent final
    : public CopyableMechanicComponent<CollectableTraversedProgressMissionMechanicComponent> {};
// Read by the mission preview of a played word; no kind carries them yet.
class CollectableMissionProgressMultipliedMechanicComponent final
    : public CopyableMechanicComponent<CollectableMissionProgressMultipliedMechanicComponent> {};
class CollectablePlayedWordProgressMissionMechanicComponent final
    : public CopyableMechanicComponent<CollectablePlayedWordProgressMissionMechanicComponent> {};

}  // namespace lexiburst
