#pragma once

#include <string>

namespace lexiburst {

// Whether the word was already played in this level, when the level's
// assist forbids playing a word twice. Main thread.
struct IsWordAlreadyFoundQry {
    // Runs the found words' fail-safe first, so a leftover set never blocks
    // the level's first word. Exact, case-sensitive match.
    static bool Execute(const std::string& word);
};

}  // namespace lexiburst
