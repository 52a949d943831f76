#pragma once

#include <memory>
#include <vector>

#include "board/model/board_data_model.h"
#include "mechanics/model/board_mechanic_amounts_container.h"
#include "mechanics/model/mechanic_value_data_model.h"

namespace lexiburst {

// The board the generator prepares after a change, with the mechanics that
// wait to be placed or moved. Held by std::shared_ptr.
struct CandidateBoardDataModel {
    std::shared_ptr<BoardDataModel> board;
    // Mechanic values waiting to be placed on new tiles.
    std::vector<std::shared_ptr<MechanicValueDataModel>> mechanicsQueue;
    // The counts of mechanics on `board`, recounted as the board changes.
    BoardMechanicAmountsContainer boardMechanicAmounts;
    // Mechanic values to move once the board has changed.
    std::vector<std::shared_ptr<MechanicValueDataModel>> mechanicsToReposition;
};

}  // namespace lexiburst
