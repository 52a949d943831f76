#pragma once

#include <memory>

#include "board/model/board_data_model.h"
#include "mechanics/model/mechanic_component.h"

namespace lexiburst {

// Where a moving mechanic goes when the board changes. The two kinds of
// source say when it moves; the selector (nullptr: any cell) picks the cell.
class RepositionSourceMechanicComponent : public MechanicComponent {
public:
    CellSelector CustomCellSelector;
};

// Moves after every board change made by moves.
class RepositionAfterMovesMechanicComponent final
    : public CopyableMechanicComponent<RepositionAfterMovesMechanicComponent, RepositionSourceMechanicComponent> {};

// Moves after a discard of tiles.
class RepositionAfterDiscardMechanicComponent final
    : public CopyableMechanicComponent<RepositionAfterDiscardMechanicComponent, RepositionSourceMechanicComponent> {};

// Marks a mechanic that moves, with the source that moves it. The source is
// fixed configuration, so a clone shares it.
class RepositionDataMechanicComponent final : public CopyableMechanicComponent<RepositionDataMechanicComponent> {
public:
    std::shared_ptr<const RepositionSourceMechanicComponent> source;
};

// The mechanic sits on the cell, or on the tile, and moves with that record.
class RepositionAfterMovesAssignCellDataMechanicComponent final
    : public CopyableMechanicComponent<RepositionAfterMovesAssignCellDataMechanicComponent> {};
class RepositionAfterMovesAssignTileDataMechanicComponent final
    : public CopyableMechanicComponent<RepositionAfterMovesAssignTileDataMechanicComponent> {};

}  // namespace lexiburst
