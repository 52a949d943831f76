#pragma once

#include <memory>

#include "board/model/board_data_model.h"
#include "mechanics/model/mechanic_component.h"

namespace lexiburst {

// What moves a moving mechanic: the two kinds say when it moves; the
// selector (nullptr: any cell) picks where.
class RepositionAfterEventMechanicComponent : public MechanicComponent {
public:
    CellSelector CustomCellSelector;
};

// Moves once its count of played words runs out.
class RepositionAfterMovesMechanicComponent final
    : public CopyableMechanicComponent<RepositionAfterMovesMechanicComponent, RepositionAfterEventMechanicComponent> {
public:
    int StartingMoves = 1;
    int MovesLeft = 1;

    // The count left starts over from the new number only when asked to.
    void SetStartingMoveCount(int startingMoves, bool alsoResetMovesLeft) {
        StartingMoves = startingMoves;
        if (alsoResetMovesLeft) MovesLeft = startingMoves;
    }
    void ResetMovesLeft() { MovesLeft = StartingMoves; }
};

// Moves when its tile is discarded.
class RepositionAfterDiscardMechanicComponent final
    : public CopyableMechanicComponent<RepositionAfterDiscardMechanicComponent, RepositionAfterEventMechanicComponent> {
};

// Marks a mechanic that is due to move, with the component that moves it
// (none until a move is due). A clone gets its own copy of the source, so two
// boards never share one.
class RepositionDataMechanicComponent final : public MechanicComponent {
public:
    std::shared_ptr<RepositionAfterEventMechanicComponent> source;

    std::unique_ptr<MechanicComponent> Clone() const override {
        auto clone = std::make_unique<RepositionDataMechanicComponent>();
        if (source) {
            std::unique_ptr<MechanicComponent> copied = source->Clone();
            clone->source.reset(static_cast<RepositionAfterEventMechanicComponent*>(copied.release()));
        }
        return clone;
    }
};

// The mechanic sits on the cell, or on the tile, and moves with that record.
class RepositionAfterMovesAssignCellDataMechanicComponent final
    : public CopyableMechanicComponent<RepositionAfterMovesAssignCellDataMechanicComponent> {};
class RepositionAfterMovesAssignTileDataMechanicComponent final
    : public CopyableMechanicComponent<RepositionAfterMovesAssignTileDataMechanicComponent> {};

}  // namespace lexiburst
