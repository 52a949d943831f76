#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board/model/tile_cell_data.h"
#include "board/model/tile_data.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

class BoardDataModel;

// Picks one cell of a board (for example where a moving mechanic goes next).
using CellSelector = std::function<std::shared_ptr<TileCellData>(const BoardDataModel&)>;

// The board's rectangular grid of cells, first index row, second column.
// A slot is empty only while a board is being built.
class TileCellGrid {
public:
    TileCellGrid() = default;
    // Throws std::invalid_argument for a negative size.
    TileCellGrid(std::int32_t rows, std::int32_t columns);

    bool IsSet() const { return _set; }
    std::int32_t Rows() const { return _rows; }
    std::int32_t Columns() const { return _columns; }
    bool Contains(std::int32_t row, std::int32_t column) const {
        return row >= 0 && row < _rows && column >= 0 && column < _columns;
    }

    // Throws std::out_of_range outside the grid.
    std::shared_ptr<TileCellData>& operator()(std::int32_t row, std::int32_t column);
    const std::shared_ptr<TileCellData>& operator()(std::int32_t row, std::int32_t column) const;

private:
    std::size_t Index(std::int32_t row, std::int32_t column) const;

    bool _set = false;
    std::int32_t _rows = 0;
    std::int32_t _columns = 0;
    std::vector<std::shared_ptr<TileCellData>> _cells;
};

// The plain data of one board. Row 0 is the top row; tiles fall towards
// higher rows. Held by std::shared_ptr and copied only through Clone, which
// shares nothing mutable with its source.
class BoardDataModel {
public:
    // No grid yet: every look-up finds nothing.
    BoardDataModel() = default;
    // A grid of empty slots for the builder to fill.
    BoardDataModel(std::int32_t rows, std::int32_t columns) : boardGridData(rows, columns) {}
    BoardDataModel(const BoardDataModel&) = delete;
    BoardDataModel& operator=(const BoardDataModel&) = delete;

    TileCellGrid boardGridData;

    std::int32_t Rows() const { return boardGridData.Rows(); }
    std::int32_t Columns() const { return boardGridData.Columns(); }

    // nullptr for a position outside the board.
    std::shared_ptr<TileCellData> GetCell(std::int32_t row, std::int32_t column) const;
    // Row-major scans (row 0 first, columns left to right), first match.
    std::shared_ptr<TileCellData> GetCellByGuid(std::string_view guid) const;
    std::shared_ptr<TileData> GetTileByGuid(std::string_view guid) const;
    // The selector's pick when one is given; otherwise a cell drawn uniformly
    // over every row and column (through RandomUtils: from `random`, or else
    // the engine's shared generator).
    std::shared_ptr<TileCellData> GetRandomCell(const CellSelector& selector = nullptr,
                                                IRandomGenerator* random = nullptr) const;
    // A board of the same size holding a clone of each cell at that cell's
    // own (row, column). Throws std::logic_error for a cell whose position
    // lies outside the board, since a clone must never drop a cell.
    std::shared_ptr<BoardDataModel> Clone() const;
    // True when no tile carries a letter.
    bool IsEmpty() const;
};

}  // namespace lexiburst
