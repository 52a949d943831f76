#pragma once

#include <cstdint>

namespace lexiburst {

// The clear of one cell outside a played word (a tile or mechanic asks the
// board for it). The clearing module installs itself on the board manager.
class IBoardCellClearer {
public:
    virtual ~IBoardCellClearer() = default;
    virtual void ClearCell(std::int32_t row, std::int32_t column) = 0;
};

}  // namespace lexiburst
