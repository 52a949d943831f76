#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/board_data_model.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace lexiburst {

class BoardManager;
class Tile;
class TileCell;

// One tile movement of a refill. Positions are (x = row, y = column); a new
// tile starts at row -1, -2, ... above the board.
struct TileMove {
    engine::Vector2Int From;
    engine::Vector2Int To;
    // (x = the move's index among its column's moves, y = its column's index
    // among the columns that have moves): what staggers the fall.
    engine::Vector2Int RowColDelay;
    // The on-screen tile that falls; none for a new tile.
    engine::Ref<lexiburst::Tile> Tile;
    // The cells the tile passes, top to bottom.
    std::vector<engine::Ref<TileCell>> CellsToTraverse;
};

// Brings a candidate board (after gravity and refill) onto the live board:
// works out which on-screen tiles fall where and which new tiles drop in,
// starts their staggered moves, then binds the candidate's tile records to
// the cells. Main thread.
class BoardFiller {
public:
    explicit BoardFiller(lexiburst::BoardManager& boardManager) : boardManager(&boardManager) {}

    lexiburst::BoardManager* boardManager;

    void FillAndAnimateBoard(const BoardDataModel& board);
    // The moves of every column, left to right, mirroring the generator's
    // gravity on the live cells.
    std::vector<TileMove> CalculateTileMoves() const;
    std::vector<TileMove> GetMovesForColumn(std::int32_t column, int columnDelayIndex) const;
    void AnimateTileMoves(const std::vector<TileMove>& moves, const BoardDataModel& board);
    // Binds the board's tile records to the on-screen cells that hold tiles.
    void ApplyBoardData(const BoardDataModel& board);

    static engine::Vector2Int GetRowColDelay(int rowDelayIndex, int columnDelayIndex) {
        return {rowDelayIndex, columnDelayIndex};
    }

private:
    // The cells from `fromRow` down to `toRow` - 1 that exist and are not an
    // immobile cell holding a tile.
    std::vector<engine::Ref<TileCell>> CellsBetween(std::int32_t column, std::int32_t fromRow,
                                                    std::int32_t toRow) const;
    // Neither immobile nor closed to tiles: a tile may land there.
    bool IsLandingCell(std::int32_t row, std::int32_t column) const;
};

}  // namespace lexiburst
