#pragma once

#include <string>

namespace lexiburst {

// Prints every distinct word on the board file, sorted, one per line, then
// "words: N". Returns the process exit code.
int FindCommand(const std::string& dictPath, const std::string& boardPath, int minWordLength, int maxWordLength);

}  // namespace lexiburst
