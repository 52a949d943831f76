#pragma once

#include <string>

#include "engine/text/guid.h"
#include "mechanics/model/mechanic_component.h"

namespace lexiburst {

// The component kinds the board model asks about. Each is a marker: carrying
// it is the whole message.

// The tile holds no letter.
class LetterPreventionMechanicComponent final
    : public CopyableMechanicComponent<LetterPreventionMechanicComponent> {};

// The letter search puts no goal letter on the tile.
class GoalLetterPreventionMechanicComponent final
    : public CopyableMechanicComponent<GoalLetterPreventionMechanicComponent> {};

// The cell never receives a tile.
class NoTileSpawningComponent final : public CopyableMechanicComponent<NoTileSpawningComponent> {};

// The tile in the cell does not move under gravity.
class CellPositionLockedMechanicComponent final
    : public CopyableMechanicComponent<CellPositionLockedMechanicComponent> {};

// Tiles cannot fall through the cell.
class CellBlocksFallingTilesMechanicComponent final
    : public CopyableMechanicComponent<CellBlocksFallingTilesMechanicComponent> {};

// The tile itself does not move.
class TilePositionLockedMechanicComponent final
    : public CopyableMechanicComponent<TilePositionLockedMechanicComponent> {};

// Tiles cannot fall through the tile.
class TileBlocksFallingTilesMechanicComponent final
    : public CopyableMechanicComponent<TileBlocksFallingTilesMechanicComponent> {};

// A moving mechanic may not land on this cell or tile.
class BlocksRepositionMechanicsComponent final
    : public CopyableMechanicComponent<BlocksRepositionMechanicsComponent> {};

// The cell or tile adds nothing to a word's score; its letter still forms the
// word.
class PreventClearScoreMechanicComponent final
    : public CopyableMechanicComponent<PreventClearScoreMechanicComponent> {};

// The identity of one moving mechanic as it hops from tile to tile; a clone
// keeps it.
class GuidMechanicComponent final : public CopyableMechanicComponent<GuidMechanicComponent> {
public:
    std::string Guid = engine::NewGuidText();
};

}  // namespace lexiburst
