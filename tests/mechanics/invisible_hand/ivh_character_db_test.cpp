/*
 * Tests how letter weights are parsed from text, how the built-in table is split, and how a letter
 * is drawn by weight. Parsing overlays the text's entries on a full a to z list, and a draw walks
 * such a list while skipping excluded letters. Scripted random values make each draw's result
 * exact.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mechanics/invisible_hand/characters.h"
#include "mechanics/invisible_hand/ivh_character_db.h"
#include "tests/foundation/scripted_random.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Returns -1 for a missing letter, which cannot be confused with a real weight of 0.
float WeightOf(const FloatLetterWeights& weights, char letter) {
    for (const auto& [l, w] : weights) {
        if (l == letter) return w;
    }
    return -1.0f;
}

struct ParseCase {
    const char* name;
    const char* text;
    // Letters expected at a weight other than 1.
    std::vector<std::pair<char, float>> changed;
};
// GoogleTest finds this by argument type, so it must stay in the same namespace as ParseCase;
// failures then print the case name.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class WeightedStringTest : public test::EngineTest, public testing::WithParamInterface<ParseCase> {};

TEST_P(WeightedStringTest, UnmentionedLettersKeepWeightOne) {
    const IvhCharacterDb db;
    const FloatLetterWeights weights = db.ParseWeightedRandomString(GetParam().text);
    ASSERT_EQ(weights.size(), 26u);
    for (const auto& [letter, weight] : weights) {
        // Each letter is checked, not just the changed ones, so a bad piece that altered some
        // other letter would also fail.
        float expected = 1.0f;
        for (const auto& [l, w] : GetParam().changed) {
            if (l == letter) expected = w;
        }
        EXPECT_FLOAT_EQ(weight, expected) << letter;
    }
    EXPECT_EQ(weights.front().first, 'a');
    EXPECT_EQ(weights.back().first, 'z');
}

// In the bad-pieces case q has no colon, r:s:1 has two, 1 is not a letter, x is not a number and
// :3 has no key, yet u:7 after them still counts. The names become test name suffixes, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedStringTest,
    testing::Values(ParseCase{"TwoZeros", "a:0,b:0", {{'a', 0.0f}, {'b', 0.0f}}},
                    ParseCase{"BlanksAndCapitals", " E : 2.5 , x:10", {{'e', 2.5f}, {'x', 10.0f}}},
                    ParseCase{"ANegativeWeightIsIgnored", "c:-3,d:4", {{'d', 4.0f}}},
                    ParseCase{"BadPiecesAreSkipped", "q,r:s:1,1:5,t:x,:3,u:7", {{'u', 7.0f}}},
                    ParseCase{"OnlyTheFirstCharacterIsTheKey", "zebra:0.5", {{'z', 0.5f}}},
                    ParseCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(IvhCharacterDbTest, TheTableRunsAToZWithItsVowelSplit) {
    const IvhCharacterDb db;
    const std::vector<char> letters = db.GetAllCharacters();
    ASSERT_EQ(letters.size(), 26u);
    EXPECT_EQ(letters.front(), 'a');
    EXPECT_FLOAT_EQ(WeightOf(db.allCharacterWeights(), 'v'), 0.01f);
    EXPECT_FLOAT_EQ(db.vowelTotalWeight(), 150.0f + 150.0f + 100.0f + 100.0f + 0.0f);
    // Holds only if each weighted letter falls in exactly one of the two groups.
    EXPECT_FLOAT_EQ(db.allTotalWeight(), db.vowelTotalWeight() + db.consonantTotalWeight());
    EXPECT_TRUE(db.IsCharVowel('u'));
    EXPECT_FALSE(db.IsCharVowel('y'));
}

TEST(IvhCharacterDbTest, ADrawWalksTheWeightsAndFallsBackToE) {
    const FloatLetterWeights weights = {{'a', 1.0f}, {'b', 0.0f}, {'c', 3.0f}};
    // r = 0.5 * 4 = 2: past a (1), below c's 3 once a is taken off.
    test::ScriptedRandom random({0.5, 0.1, 0.9});
    EXPECT_EQ(IvhCharacterDb::GetRandomCharFromDic(weights, {}, random), 'c');
    EXPECT_EQ(IvhCharacterDb::GetRandomCharFromDic(weights, {'a'}, random), 'c');
    // Every letter with weight excluded: "e", after one draw all the same.
    EXPECT_EQ(IvhCharacterDb::GetRandomCharFromDic(weights, {'a', 'c'}, random), 'e');
    // One number is used per call even when nothing can be picked, so a scripted sequence stays in
    // step with the calls.
    EXPECT_EQ(random.doubleDraws, 3);

    const IvhCharacterDb db;
    std::vector<char> positive;
    for (const auto& [letter, weight] : db.allCharacterWeights()) {
        if (weight > 0.0f) positive.push_back(letter);
    }
    // "e" is excluded too: never drawn, the first allowed letter instead.
    test::ScriptedRandom more({0.3, 0.3});
    EXPECT_EQ(db.GetRandomMostUsedChar("", positive, more), 'j');
    // With no letter left to allow, the result is empty rather than "e", so callers must check it.
    std::vector<char> everyLetter(Characters::All.begin(), Characters::All.end());
    EXPECT_EQ(db.GetRandomMostUsedChar("", everyLetter, more), std::nullopt);
}

TEST(IvhCharacterDbTest, AWeightStringDrawsFromItsOwnWeights) {
    const IvhCharacterDb db;
    std::string text;
    // All 26 letters have to be listed, because an unmentioned one would keep weight 1 and compete
    // with k. The text also ends in a comma, leaving an empty last piece that must do no harm.
    for (char c = 'a'; c <= 'z'; ++c) text += std::string(1, c) + (c == 'k' ? ":1," : ":0,");
    // The total is 1, so r = 0.99: the zeros from a to j take nothing off, and k's 1 covers it.
    test::ScriptedRandom random({0.99});
    EXPECT_EQ(db.GetRandomMostUsedChar(text, {}, random), 'k');
}

}  // namespace
}  // namespace lexiburst
