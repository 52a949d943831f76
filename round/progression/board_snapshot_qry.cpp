/*
 * Turns the live board into a StartingBoardDataModel. The overload without arguments takes the
 * size and the cells from the board manager and passes them to the general one, which walks the
 * grid row by row and asks cellAt for each position. Each cell found yields a new record with its
 * letters and its non-zero mechanics.
 */
#include "round/progression/board_snapshot_qry.h"

#include <cctype>
#include <string>

#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/model/mechanic_value_data_model.h"

namespace lexiburst {

namespace {

std::string LowerTypeName(MechanicType type) {
    std::string name = MechanicTypeName(type);
    // std::tolower is only defined for values that fit an unsigned char (or EOF), so a char that
    // may be negative is converted first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void AddMechanics(const MechanicsContainer& container, nlohmann::ordered_map<std::string, int>& map) {
    for (const auto& [type, value] : container.mechanicValues()) {
        if (!value || value->value == 0) continue;
        map[LowerTypeName(type)] = value->value;
    }
}

}  // namespace

StartingBoardDataModel BoardSnapshotQry::Execute(std::int32_t rows, std::int32_t columns, const CellAt& cellAt) {
    StartingBoardDataModel snapshot;
    // A size of 0 or less gives an empty snapshot, which also keeps the casts below from turning a
    // negative number into a huge count.
    if (rows <= 0 || columns <= 0) return snapshot;
    auto& cells = snapshot.board.cells;
    // A board of 4 rows and 5 columns gets 20 empty entries, and the cell at row 2, column 3 goes
    // to entry 2 * 5 + 3 = 13.
    cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t column = 0; column < columns; ++column) {
            const TileCellData* cell = cellAt(row, column);
            if (!cell) continue;
            ConfigCellDataModel saved;
            saved.row = row;
            saved.column = column;
            if (cell->tileData) {
                // A tile without letter data leaves the letters at their default and is not marked
                // forceNullTileData, since the tile itself exists.
                if (cell->tileData->letterData) saved.letters = cell->tileData->letterData->letter;
                AddMechanics(cell->tileData->tileMechanics(), saved.tileMechanics);
            } else {
                saved.forceNullTileData = true;
            }
            AddMechanics(cell->cellMechanics(), saved.cellMechanics);
            // Emplaced: a cell record is built, never assigned over another.
            cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)]
                .emplace(std::move(saved));
        }
    }
    return snapshot;
}

StartingBoardDataModel BoardSnapshotQry::Execute() {
    const BoardManager* manager = BoardManager::Instance();
    if (!manager) return {};
    return Execute(manager->Rows(), manager->Columns(), [manager](std::int32_t row, std::int32_t column) {
        const TileCell* cell = manager->GetCell(row, column);
        return cell ? cell->Data().get() : nullptr;
    });
}

}  // namespace lexiburst
