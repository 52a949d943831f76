#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/clearing/clear_config_data_models.h"
#include "board/model/board_cells_collections.h"
#include "board/model/board_data_model.h"
#include "board/model/played_word_data_model.h"
#include "board/model/tile_cell_data.h"

namespace lexiburst {

struct WordGameConfigDataModel;

// The four rules of the cells a word clears besides its own path. Plain
// functions over a board record and a path, so previews, tools and tests can
// use them without a scene. A missing record switches its rule off.
struct ExtraClearRules {
    struct Configs {
        std::shared_ptr<ClearAroundConfigDataModel> around;
        std::shared_ptr<ClearAxesConfigDataModel> axes;
        std::shared_ptr<ClearDiagonalConfigDataModel> diagonal;
        std::shared_ptr<ClearFullBoardConfigDataModel> fullBoard;

        // The four records of the word-game configuration; none for none.
        static Configs From(const WordGameConfigDataModel* config);
    };

    // The cells found, in rule order, and whether the word earned the whole
    // board.
    struct Result {
        TileCellDataList cells;  // clones of the board's records
        bool fullBoardClear = false;
    };

    // Around, axes, diagonals, then the full board; each cell once, never a
    // path cell, and only cells that pass ValidateExtraCellForClear.
    static Result Collect(const BoardDataModel& board, const TileCellDataList& path, const Configs& configs);
    // Collect, written into the word's extraClearedCells and fullBoardClear.
    static void CollectExtraClearedCells(const BoardDataModel& board, PlayedWordDataModel& playedWord,
                                         const Configs& configs);

    // False for a cell on the path, and for a cell whose clear is prevented
    // (on cell or tile) unless a fake clear is forced there.
    static bool ValidateExtraCellForClear(const TileCellDataList& path, const TileCellData& cell);

    // The neighbours on a board of rows x columns, in the board's fixed order
    // of (column change, row change): (0, +1), (+1, +1), (+1, 0), (+1, -1),
    // (0, -1), (-1, -1), (-1, 0), (-1, +1).
    static std::vector<BoardPosition> GetSurroundingPositions(std::int32_t row, std::int32_t column,
                                                              std::int32_t rows, std::int32_t columns);
};

}  // namespace lexiburst
