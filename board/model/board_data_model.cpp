/*
 * Stores a board as one flat, row-major vector of shared cell pointers and answers look-ups,
 * random picks and copies over it. Grid access through the call operator is bounds-checked and
 * throws, while GetCell tests the position first and gives nullptr instead. A board without a grid
 * has zero rows and columns, so the scans end at once without touching a slot.
 */
#include "board/model/board_data_model.h"

#include <stdexcept>
#include <string>

#include "foundation/random/random_utils.h"

namespace lexiburst {

TileCellGrid::TileCellGrid(std::int32_t rows, std::int32_t columns) : _set(true), _rows(rows), _columns(columns) {
    if (rows < 0 || columns < 0) {
        throw std::invalid_argument("A board cannot have " + std::to_string(rows) + " rows and " +
                                    std::to_string(columns) + " columns");
    }
    // Both factors are widened before the multiplication, so the product is not worked out in
    // 32-bit signed arithmetic, which could overflow. The new slots all start as null pointers.
    _cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
}

std::size_t TileCellGrid::Index(std::int32_t row, std::int32_t column) const {
    if (!Contains(row, column)) {
        throw std::out_of_range("Board position (" + std::to_string(row) + ", " + std::to_string(column) +
                                ") is outside a " + std::to_string(_rows) + " x " + std::to_string(_columns) +
                                " board");
    }
    // On a board of 4 rows and 5 columns, (2, 3) becomes 2 * 5 + 3 = 13, one of the slots 0 to 19.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
}

std::shared_ptr<TileCellData>& TileCellGrid::operator()(std::int32_t row, std::int32_t column) {
    return _cells[Index(row, column)];
}

const std::shared_ptr<TileCellData>& TileCellGrid::operator()(std::int32_t row, std::int32_t column) const {
    return _cells[Index(row, column)];
}

std::shared_ptr<TileCellData> BoardDataModel::GetCell(std::int32_t row, std::int32_t column) const {
    if (!boardGridData.Contains(row, column)) return nullptr;
    return boardGridData(row, column);
}

std::shared_ptr<TileCellData> BoardDataModel::GetCellByGuid(std::string_view guid) const {
    for (std::int32_t r = 0; r < Rows(); ++r) {
        for (std::int32_t c = 0; c < Columns(); ++c) {
            const auto& cell = boardGridData(r, c);
            if (cell && cell->Guid == guid) return cell;
        }
    }
    return nullptr;
}

std::shared_ptr<TileData> BoardDataModel::GetTileByGuid(std::string_view guid) const {
    for (std::int32_t r = 0; r < Rows(); ++r) {
        for (std::int32_t c = 0; c < Columns(); ++c) {
            const auto& cell = boardGridData(r, c);
            if (cell && cell->tileData && cell->tileData->Guid == guid) return cell->tileData;
        }
    }
    return nullptr;
}

std::shared_ptr<TileCellData> BoardDataModel::GetRandomCell(const CellSelector& selector,
                                                            IRandomGenerator* random) const {
    // The selector's answer is returned as it stands, null included; there is no fallback to a
    // random draw.
    if (selector) return selector(*this);
    // The row is drawn before the column, so swapping the draws could change which cell a seeded
    // generator leads to.
    const int row = RandomUtils::Range(0, Rows(), random);
    const int column = RandomUtils::Range(0, Columns(), random);
    return GetCell(row, column);
}

std::shared_ptr<BoardDataModel> BoardDataModel::Clone() const {
    auto clone = std::make_shared<BoardDataModel>();
    // A board that never had a grid yields a clone without one, which IsSet tells apart from a
    // grid of 0 x 0.
    if (!boardGridData.IsSet()) return clone;
    clone->boardGridData = TileCellGrid(Rows(), Columns());
    for (std::int32_t r = 0; r < Rows(); ++r) {
        for (std::int32_t c = 0; c < Columns(); ++c) {
            const auto& cell = boardGridData(r, c);
            if (!cell) continue;
            if (!clone->boardGridData.Contains(cell->row, cell->column)) {
                throw std::logic_error("Cell " + cell->ToString() + " in slot (" + std::to_string(r) + ", " +
                                       std::to_string(c) + ") claims position (" + std::to_string(cell->row) +
                                       ", " + std::to_string(cell->column) + "), outside the board");
            }
            // The copy is placed by the cell's own coordinates, not by the slot it was found in: a
            // cell in slot (0, 1) that says (2, 1) lands in (2, 1) of the clone.
            clone->boardGridData(cell->row, cell->column) = cell->Clone();
        }
    }
    return clone;
}

bool BoardDataModel::IsEmpty() const {
    for (std::int32_t r = 0; r < Rows(); ++r) {
        for (std::int32_t c = 0; c < Columns(); ++c) {
            const auto& cell = boardGridData(r, c);
            // A wildcard counts as a letter here, since its string is "*"; tiles without letter
            // data, or with an empty letter string, leave the board empty.
            if (cell && cell->tileData && cell->tileData->letterData && !cell->tileData->letterData->letter.empty())
                return false;
        }
    }
    return true;
}

}  // namespace lexiburst
