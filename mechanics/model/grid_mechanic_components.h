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

}  // namespace lexiburst
