#pragma once

#include <string>
#include <vector>

namespace lexiburst {

// A board for `find`: rows of cells, top row first, each a letter, "*" (any
// letter) or "." (no tile). Rows come one a line or space-separated on one
// line, as the game logs a board ("BTLMB IYEIC ..."); letters in either case.
struct BoardRows {
    std::vector<std::string> rows;  // lower case
    std::string error;              // set when the text is no board
};
BoardRows ParseBoardRows(const std::string& text);

// Prints every distinct word on the board, sorted, one per line, then
// "words: N" (N the number of distinct words). Returns the exit code.
int FindCommand(const std::string& dictPath, const BoardRows& board, int minWordLength, int maxWordLength);

}  // namespace lexiburst
