#pragma once

#include "mechanics/model/mechanic_component.h"

namespace lexiburst {

// The component kinds the on-screen cells and tiles read besides the clear.
// Each is a marker.

// The cell or tile cannot be discarded while the value is above 0.
class PreventDiscardMechanicComponent final : public CopyableMechanicComponent<PreventDiscardMechanicComponent> {};

// The cell cannot be traced, whatever the value.
class PreventPlayableMechanicComponent final : public CopyableMechanicComponent<PreventPlayableMechanicComponent> {};

// The cross-clear powerup cannot pick the cell.
class PreventCrossClearSelectionMechanicComponent final
    : public CopyableMechanicComponent<PreventCrossClearSelectionMechanicComponent> {};

// A falling tile passing the cell, or the tile's own cell, is told to the
// mechanic's controller.
class CellTraversedEventMechanicComponent final
    : public CopyableMechanicComponent<CellTraversedEventMechanicComponent> {};
class TileTraversedEventMechanicComponent final
    : public CopyableMechanicComponent<TileTraversedEventMechanicComponent> {};

// The landing of the tile fires the mechanic's below-row rule.
class TileMovementPositionReachedEventMechanicComponent final
    : public CopyableMechanicComponent<TileMovementPositionReachedEventMechanicComponent> {};
// The end of the tile's move; nothing reads it yet.
class TileMovementCompleteEventMechanicComponent final
    : public CopyableMechanicComponent<TileMovementCompleteEventMechanicComponent> {};

// The clear preview and the combo highlight skip the cell.
class PreventClearPreviewMechanicComponent final
    : public CopyableMechanicComponent<PreventClearPreviewMechanicComponent> {};
// The clear preview leaves the cell's colour alone.
class PreventClearPreviewTintingMechanicComponent final
    : public CopyableMechanicComponent<PreventClearPreviewTintingMechanicComponent> {};
// The clear preview shows and tints the cell although it does not clear.
class ForceClearPreviewMechanicComponent final
    : public CopyableMechanicComponent<ForceClearPreviewMechanicComponent> {};

}  // namespace lexiburst
