/*
 * Scores letters from a table built once on first use, and words as their letter sum times a
 * length bonus. Case does not matter, because each lookup converts the letter to upper case.
 */
#include "board/scoring/letter_scoring.h"

#include <cctype>
#include <map>
#include <string>

namespace lexiburst {
namespace {

const std::map<char, int>& LetterValues() {
    static const std::map<char, int> values = [] {
        std::map<char, int> table;
        const auto assign = [&table](std::string_view letters, int value) {
            for (char c : letters) table[c] = value;
        };
        assign("*", 0);
        assign("AEIOULNSTR", 1);
        assign("DG", 2);
        assign("BCMP", 3);
        assign("FHVWY", 4);
        assign("K", 5);
        assign("JX", 8);
        assign("QZ", 10);
        return table;
    }();
    return values;
}

char ToUpper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char ToLower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

int LetterScoring::GetLetterScore(char c) {
    const auto& values = LetterValues();
    const auto found = values.find(ToUpper(c));
    // Characters outside the table count 1, unlike the asterisk, which is listed with 0.
    return found == values.end() ? 1 : found->second;
}

int LetterScoring::GetLetterScores(std::string_view text) {
    int sum = 0;
    for (char c : text) sum += GetLetterScore(c);
    return sum;
}

// Lengths 5, 6 and 7 give 2, 3 and 4; from 8 on it stays at 5.
int LetterScoring::GetWordMultiplier(int length) {
    if (length >= 8) return 5;
    if (length >= 5) return length - 3;
    return 1;
}

// "house" sums to 8 and doubles to 16 for its five letters, while "quiz" stays at 22.
int LetterScoring::GetWordScore(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) c = ToLower(c);
    return GetLetterScores(lower) * GetWordMultiplier(static_cast<int>(lower.size()));
}

// The map is ordered by character, so the asterisk comes first, then A to Z.
std::vector<char> LetterScoring::GetAllLetters() {
    std::vector<char> letters;
    for (const auto& [letter, value] : LetterValues()) letters.push_back(letter);
    return letters;
}

}  // namespace lexiburst
