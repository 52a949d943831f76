#pragma once

#include <string_view>

namespace lexiburst {

// Whether traced letters make a word the game accepts on release. A "*"
// stands for any letter. Main thread.
struct IsValidWordQry {
    // In the tutorial, the tutorial step's own check. Otherwise throws
    // NullReferenceError when no invisible-hand configuration is current.
    static bool Execute(std::string_view word, bool useInvisibleHandDictionary);
    // Case and surrounding blanks do not count; the length must be within
    // the limits. Wildcards are tried 'a' to 'z', depth first, against the
    // default dictionary.
    static bool IsValidWord(std::string_view word, bool useInvisibleHandDictionary);
};

}  // namespace lexiburst
