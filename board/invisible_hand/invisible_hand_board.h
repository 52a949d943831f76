#pragma once

#include <cstdint>
#include <memory>

#include "board/model/tile_cell_data.h"

namespace lexiburst {

// What the invisible-hand worker needs of the live board when it hands its
// letters back. Called on the main thread only. The board generator
// implements it over the board manager.
class IInvisibleHandBoard {
public:
    virtual ~IInvisibleHandBoard() = default;
    // The record of the on-screen cell at the position; nullptr when the
    // board manager or the cell is gone.
    virtual std::shared_ptr<TileCellData> GetLiveCellData(std::int32_t row, std::int32_t column) = 0;
    // The board manager reveals the board with its delay; nothing when it is gone.
    virtual void RevealBoard() = 0;
    // The board changed: findable words and hints are refreshed and
    // GameEvents::BoardModified is raised (BoardModifiedCmd).
    virtual void BoardModified() = 0;
};

}  // namespace lexiburst
