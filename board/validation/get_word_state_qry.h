#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/validation/word_state.h"

namespace lexiburst {

// How the letters traced so far stand: a word, the start of one, or
// neither. Main thread.
struct GetWordStateQry {
    // allowedWords, when given, limits the answer to starts of those words
    // (ignoring case). Throws NullReferenceError when no default dictionary
    // exists, whichever dictionary is asked for.
    static WordState Execute(std::string_view word, bool useInvisibleHandDictionary,
                             const std::vector<std::string>* allowedWords);
};

}  // namespace lexiburst
