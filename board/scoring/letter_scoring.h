#pragma once

#include <string_view>
#include <vector>

namespace lexiburst {

// The fixed letter values. Pure and stateless apart from a table built once,
// so any thread may ask (the letter search does, from its worker).
struct LetterScoring {
    // The value of the upper-cased character; a character the table does not
    // know is worth 1.
    static int GetLetterScore(char c);
    // The sum over the characters; 0 for an empty text.
    static int GetLetterScores(std::string_view text);
    // 5 for 8 letters or more, length - 3 for 5 to 7 letters, 1 otherwise.
    static int GetWordMultiplier(int length);
    // The letter scores times the length multiplier. Compares words with
    // each other; the level's score comes from the tiles instead.
    static int GetWordScore(std::string_view word);
    // The characters the table knows, in character order ("*" first).
    static std::vector<char> GetAllLetters();
};

}  // namespace lexiburst
