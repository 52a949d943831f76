#pragma once

#include <string>
#include <vector>

#include "wordgrid/letter_search/letter_search.h"

namespace lexiburst {

// The word search of one cell as plainly as it can be said: from every start
// cell that may be traced, row-major, a depth-first walk over the eight
// directions in order, with a fresh visited array per call; each path that
// passes through `cell` and ends a word adds that word (so a word may come
// more than once). A path stops at a marker, a cell that may not be traced,
// a letter the trie lacks, or LetterSearch::MaxWordLength letters. The
// standard that LetterSearch's one walk is checked against.
void PlainCellWords(const LetterSearchGrid& grid, int cell, const LetterTrie& trie, std::vector<std::string>& words);

}  // namespace lexiburst
