#pragma once

#include <memory>

#include "board/model/board_data_model.h"

namespace lexiburst {

// Where a butterfly hops next: a cell drawn uniformly (the engine's random
// range) among those holding a tile, with no butterfly on the cell or its
// tile, that do not block moving mechanics. nullptr when there is none.
struct GetRandomButterflyTargetQry {
    static std::shared_ptr<TileCellData> Execute(const BoardDataModel& board);
};

}  // namespace lexiburst
