#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "board/tiles/cell_component.h"

namespace lexiburst {

// Decides whether a clear request empties its cell, and applies what the
// cell's mechanics do when hit. The played word is nullptr for clears that
// do not come from a word.
class CellClearCtrl : public CellComponent {
public:
    // Set while a clear request is being worked out.
    bool ClearCalculating = false;
    // Set once the clear is decided, until its presentation has finished.
    bool ClearPending = false;
    bool Clearing() const { return ClearCalculating || ClearPending; }

    // Whether a clear would empty the cell now; changes nothing.
    bool Clearable() const;
    // Hits the cell's mechanics and the tile's, and decides; returns
    // ClearPending.
    bool TryClearCell(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    // Once the clear is decided: tells the mechanics and the tile.
    void OnCellCleared(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void PendingClearConcluded() {
        ClearCalculating = false;
        ClearPending = false;
    }

    bool TryClearMechanics(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    // True when the held tile must be cleared whatever else says.
    bool ShouldForceClear(const std::shared_ptr<PlayedWordDataModel>& playedWord) const;
};

}  // namespace lexiburst
