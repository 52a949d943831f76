#pragma once

#include <string_view>

namespace lexiburst {

// Whether the word is accepted in the current tutorial step; in the tutorial
// it takes the place of the dictionary. Until the tutorial module brings its
// own rules, a step accepts exactly the word it asks for, case and
// surrounding blanks aside; without a step nothing is accepted.
struct IsValidTutorialWordQry {
    static bool Execute(std::string_view word);
};

}  // namespace lexiburst
