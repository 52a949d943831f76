#pragma once

#include <string>

namespace lexiburst {

// What the letter search decided for one cell. A plain value; the shared
// pools keep arrays of it, so it lives apart from the search's interface.
struct CandidateLetter {
    // '\0' when the search chose no letter.
    char letter = '\0';
    bool preventLetter = false;
    bool preventGoalLetter = false;
    bool blocked = false;
    bool preventPlayable = false;
    // The rule that chose the letter.
    std::string ruleSource;

    // Back to a fresh value, keeping the text's room.
    void Reset() {
        letter = '\0';
        preventLetter = preventGoalLetter = blocked = preventPlayable = false;
        ruleSource.clear();
    }
};

}  // namespace lexiburst
