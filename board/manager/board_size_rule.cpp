/*
 * Checks a requested board size against an inclusive range and words the refusal: with a maximum
 * of 12, 12 x 12 passes while 13 x 5 and 0 x 5 get a message.
 */
#include "board/manager/board_size_rule.h"

namespace lexiburst {

std::optional<std::string> InvalidBoardSizeMessage(std::int32_t rows, std::int32_t columns, std::int32_t maxGridSize) {
    if (rows >= 1 && columns >= 1 && rows <= maxGridSize && columns <= maxGridSize) return std::nullopt;
    return "Invalid board size " + std::to_string(rows) + " x " + std::to_string(columns) +
           "; rows and columns must be between 1 and " + std::to_string(maxGridSize) + ".";
}

}  // namespace lexiburst
