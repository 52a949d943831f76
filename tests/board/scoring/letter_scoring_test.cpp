/*
 * Checks the letter values, the length multiplier and the word score built from them, and the
 * texts a letter shows on screen. A word score is the sum of the letter values times the
 * multiplier for the word's length. The tests are tables of inputs and expected results, and need
 * no engine or shared state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/model/letter_data.h"
#include "board/scoring/letter_scoring.h"

namespace lexiburst {
namespace {

// Each string groups characters of equal value, in both cases. The last group includes a byte
// outside ASCII, which is negative where char is signed, so the lookup must cope with that too.
TEST(LetterScoringTest, LetterValues) {
    const struct {
        const char* letters;
        int value;
    } cases[] = {
        {"*", 0},           {"AEIOULNSTR", 1}, {"aeioulnstr", 1}, {"DGdg", 2},   {"BCMPbcmp", 3},
        {"FHVWYfhvwy", 4}, {"Kk", 5},         {"JXjx", 8},       {"QZqz", 10},
        // Characters the table does not know are worth 1.
        {"#?1 -\xc3", 1},
    };
    for (const auto& c : cases) {
        for (const char* p = c.letters; *p; ++p) {
            EXPECT_EQ(LetterScoring::GetLetterScore(*p), c.value) << "character '" << *p << "'";
        }
    }
}

// The order is part of the check: the wildcard comes first, then A to Z.
TEST(LetterScoringTest, TheTableKnowsTheWildcardAndTheAlphabet) {
    std::vector<char> expected{'*'};
    for (char c = 'A'; c <= 'Z'; ++c) expected.push_back(c);
    EXPECT_EQ(LetterScoring::GetAllLetters(), expected);
}

// The array index is the word length. From five letters on the multiplier is the length minus 3,
// until it stops at 5 for eight letters; a negative length counts as 1.
TEST(LetterScoringTest, WordMultiplierByLength) {
    const int expected[] = {1, 1, 1, 1, 1, 2, 3, 4, 5, 5, 5};  // lengths 0 to 10
    for (int length = 0; length <= 10; ++length) {
        EXPECT_EQ(LetterScoring::GetWordMultiplier(length), expected[length]) << "length " << length;
    }
    EXPECT_EQ(LetterScoring::GetWordMultiplier(-1), 1);
}

// The letter sum and the multiplied score are checked apart, so a failure shows which half is
// wrong. The wildcard adds no points but still counts towards the length.
TEST(LetterScoringTest, LetterAndWordScores) {
    const struct {
        const char* text;
        int letterScores;
        int wordScore;
    } cases[] = {
        {"", 0, 0},
        {"quiz", 22, 22},        // 10 + 1 + 1 + 10, times 1
        {"QUIZ", 22, 22},        // case does not matter
        {"quizzes", 34, 136},    // (10 + 1 + 1 + 10 + 10 + 1 + 1) x 4
        {"cat", 5, 5},
        {"stone", 5, 10},        // five letters: x 2
        {"absolute", 10, 50},    // eight letters: x 5
        {"c*t", 4, 4},           // the wildcard is worth nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LetterScoring::GetLetterScores(c.text), c.letterScores) << c.text;
        EXPECT_EQ(LetterScoring::GetWordScore(c.text), c.wordScore) << c.text;
    }
}

// A wildcard anywhere in the text makes the letter special, even next to another character. Scores
// of 0 and below show as a blank, not as a number.
TEST(LetterDataTest, SpecialCharacterTextAndScoreText) {
    const struct {
        LetterData letter;
        bool special;
        std::string text;
        std::string scoreText;
    } cases[] = {
        {{"q", 10, "starting"}, false, "q", "10"},
        {{"qu", 11, ""}, false, "qu", "11"},
        {{"*", 0, ""}, true, LetterData::SpecialCharacterDisplayText, " "},
        {{"a*", 1, ""}, true, LetterData::SpecialCharacterDisplayText, "1"},
        {{"e", -2, ""}, false, "e", " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.letter.SpecialCharacter(), c.special) << c.letter.letter;
        EXPECT_EQ(c.letter.ToString(), c.text) << c.letter.letter;
        EXPECT_EQ(c.letter.ScoreString(), c.scoreText) << c.letter.letter;
    }
}

// The clone is compared again after the reset, which would reveal any data still shared between
// the two.
TEST(LetterDataTest, ResetMakesTheWildcardAndCloneSharesNothing) {
    LetterData letter{"k", 5, "rule-3"};
    LetterData clone = letter.Clone();
    EXPECT_EQ(clone, letter);

    letter.Reset();
    EXPECT_EQ(letter, (LetterData{"*", 0, ""}));
    EXPECT_TRUE(letter.SpecialCharacter());
    EXPECT_EQ(clone, (LetterData{"k", 5, "rule-3"}));
}

}  // namespace
}  // namespace lexiburst
