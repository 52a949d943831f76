#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexiburst {

// The pieces of a text between "\r\n", "\r" and "\n" breaks, empty pieces
// kept ("a\n" gives "a" and "").
std::vector<std::string> SplitLevelPackLines(std::string_view text);

// The same, without the empty pieces.
std::vector<std::string> SplitLevelPackLinesDroppingEmpty(std::string_view text);

}  // namespace lexiburst
