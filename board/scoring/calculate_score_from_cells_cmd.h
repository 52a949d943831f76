#pragma once

#include "board/model/tile_cell_data.h"

namespace lexiburst {

// The letter score of a set of cells.
struct CalculateScoreFromCellsCmd {
    // The sum of the letter scores of the cells holding a tile with a letter,
    // leaving out cells whose cell or tile prevents clear scores; 0 for none.
    static int Execute(const TileCellDataList& cells);
};

}  // namespace lexiburst
