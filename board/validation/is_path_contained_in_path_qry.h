#pragma once

#include <cstddef>

#include "board/model/tile_cell_data.h"

namespace lexiburst {

// Whether one traced path starts with another, cell for cell.
struct IsPathContainedInPathQry {
    // True for a null or empty pathB; false for a null pathA or one shorter
    // than pathB; else whether pathA's first cells are the very cells of
    // pathB (the same cells, not cells with the same letters).
    static bool Execute(const TileCellDataList* pathA, const TileCellDataList* pathB) {
        if (!pathB || pathB->empty()) return true;
        if (!pathA || pathA->size() < pathB->size()) return false;
        for (std::size_t i = 0; i < pathB->size(); ++i) {
            if ((*pathA)[i] != (*pathB)[i]) return false;
        }
        return true;
    }
};

}  // namespace lexiburst
