#pragma once

#include <string_view>

namespace lexiburst {

// Whether the word is the one the current tutorial step asks for, whatever
// its case; in the tutorial it takes the place of the dictionary. Without a
// step nothing is accepted.
struct IsValidTutorialWordQry {
    static bool Execute(std::string_view word);
};

}  // namespace lexiburst
