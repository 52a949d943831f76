#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lexiburst {

// The sizes a board can take: 1 to `maxGridSize` rows and columns. The
// message for any other size, or nothing for one within them. Shared by the
// board, which refuses such a size when a level starts, and by whatever
// checks a level before it gets that far.
std::optional<std::string> InvalidBoardSizeMessage(std::int32_t rows, std::int32_t columns, std::int32_t maxGridSize);

}  // namespace lexiburst
