#pragma once

#include <string>

namespace lexiburst {

// The better of a period's best word and a new one: the longer, and at equal
// length the one with the higher word score, the new one on a tie.
struct GetBestWordTodayQry {
    static std::string Execute(const std::string& current, const std::string& newWord);
};

}  // namespace lexiburst
