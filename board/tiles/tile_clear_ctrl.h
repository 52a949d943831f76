#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "board/tiles/tile_component.h"
#include "mechanics/model/mechanic_value_data_model.h"

namespace lexiburst {

class CellClearCtrl;
class GridItemMechanicCtrl;

// Decides whether a clear request empties its tile, and applies what the
// tile's mechanics do when hit.
class TileClearCtrl : public TileComponent {
public:
    bool ClearCalculating = false;
    bool ClearPending = false;
    bool Clearing() const { return ClearCalculating || ClearPending; }

    // The clear part of the tile's cell, or nullptr without a cell.
    lexiburst::CellClearCtrl* CellClearCtrl() const;

    // Whether a clear would empty the tile, leaving one value out of the
    // judgement (nullptr: judge every value).
    bool Clearable(const MechanicValueDataModel* ignoreMechanic) const;
    bool TryClearTile(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    bool TryClearMechanics(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    bool ShouldForceClear(const std::shared_ptr<PlayedWordDataModel>& playedWord) const;
    void OnTileCleared(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void PendingClearConcluded() {
        ClearCalculating = false;
        ClearPending = false;
    }

    // The tile mechanics parent's controller for the value's type.
    bool TryGetMechanic(const MechanicValueDataModel& value, GridItemMechanicCtrl*& controller) const;
};

}  // namespace lexiburst
