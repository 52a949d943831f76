#pragma once

#include <cstdint>
#include <memory>

#include "board/letters/letter_factory.h"
#include "board/model/board_data_model.h"
#include "board/model/starting_board_data_model.h"

namespace lexiburst {

// Builds the board record of a level's (or a tutorial step's) starting
// board. Cells it does not configure stay empty for the generator.
struct CreateStartingBoardFromConfigQry {
    // Source of the letters of the configured tiles.
    static constexpr const char* StartingSource = "starting";

    // A configured cell outside the board is logged and skipped; the rest is
    // still built. A cell whose letters hold a banned letter of the level
    // gets its tile without a letter, for the letter search to fill. Throws
    // std::invalid_argument for a negative size.
    static std::shared_ptr<BoardDataModel> Execute(const StartingBoardDataModel& startingBoard, std::int32_t rows,
                                                   std::int32_t columns, const LetterFactory* letterFactory);
};

}  // namespace lexiburst
