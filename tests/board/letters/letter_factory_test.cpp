/*
 * Checks the letter tables of LetterFactory and the draws made from them. ScriptedRandom supplies
 * prepared values in place of chance, so a test can name the exact letter a draw must give. Two
 * tables are involved: the invisible hand weights, which total 1600, and the Scrabble counts with
 * or without blanks. The fixture fills the weights before each test, while a separate test covers
 * a factory that was never initialised.
 */
#include "board/letters/letter_factory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/foundation/scripted_random.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::ScriptedRandom;

class LetterFactoryTest : public test::EngineTest {
protected:
    LetterFactoryTest() { factory.InitializeLetterProbabilities(); }

    LetterFactory factory;
};

TEST_F(LetterFactoryTest, WeightDrawsOverTheWholeRangeGiveTheTableCounts) {
    // Using each value from 1 to 1600 once turns the draws into a full count: a letter comes up
    // exactly as often as its weight.
    std::vector<int> every;
    for (int r = 1; r <= 1600; ++r) every.push_back(r);
    ScriptedRandom random({}, every);

    std::map<char, int> counts;
    for (int i = 0; i < 1600; ++i) ++counts[factory.GetRandomInvHandCharacter(random)];

    const std::map<char, int> expected = {
        {'A', 150}, {'B', 80}, {'C', 80}, {'D', 80}, {'E', 150}, {'F', 80}, {'G', 80},
        {'H', 80},  {'I', 100}, {'K', 20}, {'L', 100}, {'M', 80}, {'N', 80}, {'O', 100},
        {'P', 80},  {'R', 80}, {'T', 80}, {'W', 80}, {'Y', 20},
    };
    EXPECT_EQ(counts, expected);  // so never J, Q, S, U, V, X or Z
    // The upper bound is exclusive, so 1601 is what makes 1600, the last Y, reachable.
    for (const auto& bounds : random.intBounds) EXPECT_EQ(bounds, std::make_pair(1, 1601));
}

// The weights are laid end to end in alphabetical order: A has 150 and covers 1 to 150, B has 80
// and covers 151 to 230, and Y has the last 20, from 1581 to 1600.
TEST_F(LetterFactoryTest, WeightDrawBoundaries) {
    const std::vector<std::pair<int, char>> cases = {
        {1, 'A'}, {150, 'A'}, {151, 'B'}, {230, 'B'}, {231, 'C'}, {310, 'C'}, {1580, 'W'}, {1581, 'Y'}, {1600, 'Y'},
    };
    for (const auto& [r, letter] : cases) {
        ScriptedRandom random({}, {r});
        EXPECT_EQ(factory.GetRandomInvHandCharacter(random), letter) << "r = " << r;
    }
}

TEST_F(LetterFactoryTest, WeightsTotal1600AndInitializingAgainRebuildsThemIdentically) {
    // This is a copy, so the comparison after the second initialisation is made against the old
    // values.
    const auto weights = factory.charProbabilities();
    int total = 0;
    for (const auto& [letter, weight] : weights) total += weight;
    EXPECT_EQ(total, 1600);
    // All 26 letters have an entry, including the seven with no weight; GetAvailableLetters leaves
    // those out and gives 19.
    EXPECT_EQ(weights.size(), 26u);
    EXPECT_EQ(weights.front().first, 'A');
    EXPECT_EQ(weights.back().first, 'Z');

    factory.InitializeInvisibleHandCharacterProbabilities();
    EXPECT_EQ(factory.charProbabilities(), weights);
    EXPECT_EQ(factory.GetAvailableLetters(),
              (std::vector<char>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'K', 'L', 'M', 'N', 'O', 'P', 'R',
                                 'T', 'W', 'Y'}));
}

TEST(LetterFactoryUninitialized, DrawsGiveTheBlankWithoutDrawing) {
    LetterFactory factory;
    // No values are scripted, since an empty table has to be noticed before any number is drawn.
    ScriptedRandom random;
    EXPECT_EQ(factory.GetRandomInvHandCharacter(random), '*');
    EXPECT_TRUE(random.intBounds.empty());
    EXPECT_EQ(factory.GetHighestScoreChar({}), '*');
    EXPECT_TRUE(factory.GetAvailableLetters().empty());
}

TEST_F(LetterFactoryTest, RandomLetterDataIsLowerCaseWithScoreAndSource) {
    // 1600 is the top of the range and so falls on Y, the last letter with a weight.
    ScriptedRandom random({}, {1600});
    const LetterData data = factory.GetRandomInvHandLetterData(random);
    EXPECT_EQ(data.letter, "y");
    EXPECT_EQ(data.score, 4);
    EXPECT_EQ(data.source, "random");
}

TEST_F(LetterFactoryTest, LetterDataOfALetterAndOfAText) {
    const LetterData q = LetterFactory::GetLetterData('Q');
    EXPECT_EQ(q.letter, "q");
    EXPECT_EQ(q.score, 10);
    EXPECT_TRUE(q.source.empty());

    // The score of a text is the sum over its letters: 10 for Q and 1 for U give 11.
    const LetterData qu = LetterFactory::GetLetterData(std::string("QU"));
    EXPECT_EQ(qu.letter, "qu");
    EXPECT_EQ(qu.score, 11);
}

TEST_F(LetterFactoryTest, ScrabbleTablesHoldTheClassicSet) {
    int withBlank = 0;
    for (const auto& [letter, count] : factory.ScrabbleDisribution(true)) withBlank += count;
    int withoutBlank = 0;
    for (const auto& [letter, count] : factory.ScrabbleDisribution(false)) withoutBlank += count;
    EXPECT_EQ(withBlank, 100);
    EXPECT_EQ(withoutBlank, 98);
    // The blanks stand at the end of the table, and without them Z does. The scripted draws of 100
    // and 98 in the next test rely on this order.
    EXPECT_EQ(factory.scrabbleDistribution.back(), std::make_pair('*', 2));
    EXPECT_EQ(factory.scrabbleDistributionNoBlank.back(), std::make_pair('Z', 1));
}

TEST_F(LetterFactoryTest, RandomLetterDataGivesTheBlankOnlyWhenAllowed) {
    ScriptedRandom withBlank({}, {100});  // the last two of the 100 tiles are blanks
    const LetterData blank = factory.GetRandomLetterData(true, withBlank);
    EXPECT_EQ(blank.letter, "*");
    EXPECT_EQ(blank.score, 0);

    ScriptedRandom withoutBlank({}, {98});
    const LetterData z = factory.GetRandomLetterData(false, withoutBlank);
    // This draw keeps the capital letter, unlike GetRandomInvHandLetterData, which gives lower
    // case.
    EXPECT_EQ(z.letter, "Z");
    EXPECT_EQ(z.score, 10);
    EXPECT_EQ(withoutBlank.intBounds.front(), std::make_pair(1, 99));
}

TEST_F(LetterFactoryTest, DampedDrawFollowsTheHistogramAndTheDesiredLetters) {
    // A weighs 9 / (8 + 1) = 1 and B 2 * 3 = 6 when wanted, so the mass just
    // past A lands on B.
    const LetterHistogram histogram = {{'A', 8}};
    // The scripted values are fractions of the total weight, so the test adds up the same weights
    // to turn a position on that scale into a draw.
    float total = 0.0f;
    for (const auto& [letter, count] : factory.scrabbleDistributionNoBlank) {
        float weight = static_cast<float>(count) / static_cast<float>((letter == 'A' ? 8 : 0) + 1);
        if (letter == 'B') weight *= 3.0f;
        total += weight;
    }
    ScriptedRandom justPastA({1.5 / total});
    EXPECT_EQ(factory.GenerateRandomScrabbleLetter(histogram, {"B"}, false, justPastA), 'B');
    ScriptedRandom withinA({0.9 / total});
    EXPECT_EQ(factory.GenerateRandomScrabbleLetter(histogram, {"B"}, false, withinA), 'A');
    // Without the desired B, the same draw falls past B as well.
    ScriptedRandom pastB({7.5 / total});
    // B is still passed as wanted here. A covers 0 to 1 and B covers 1 to 7, so 7.5 lands in C.
    EXPECT_EQ(factory.GenerateRandomScrabbleLetter(histogram, {"B"}, false, pastB), 'C');
}

TEST_F(LetterFactoryTest, HighestScoreChar) {
    struct Case {
        LetterHistogram histogram;
        std::vector<std::string> desired;
        bool excluded;
        char expected;
    };
    // A weight is divided by the letter's count plus one and multiplied by ten when the letter is
    // wanted. One E gives 150 / 2 = 75, which loses to A at 150, while K and Y rise from 20 to
    // 200.
    const std::vector<Case> cases = {
        {{}, {}, false, 'E'},                    // A and E tie at 150: the later wins
        {{{'E', 1}}, {}, false, 'A'},            // E damped to 75
        {{}, {"E"}, false, 'E'},                 // wanted: ten times
        {{}, {"E"}, true, 'A'},                  // excluded: never E
        {{}, {"KY"}, false, 'Y'},                // contained in a text: K and Y at 200, Y later
        {{}, {"e"}, false, 'E'},                 // case-sensitive: no effect, still the plain tie
        {{{'A', 1}, {'E', 1}}, {}, false, 'O'},  // I, L, O at 100 beat 75: O last
        {{{'E', -3}}, {}, false, 'E'},           // a negative count is no count
    };
    for (const auto& c : cases) {
        EXPECT_EQ(factory.GetHighestScoreChar(c.histogram, c.desired, c.excluded), c.expected);
        // For these arguments both methods have to agree, so each case is run through the two of
        // them.
        EXPECT_EQ(factory.GetInvHandCharacter(c.histogram, c.desired, c.excluded), c.expected);
    }
}

// Vowel and consonant are not opposites: the blank and digits are not consonants either. Case
// makes no difference to a vowel, and y counts as a consonant.
TEST(LetterFactoryClassify, VowelsConsonantsAndBlank) {
    EXPECT_TRUE(LetterFactory::IsConsonant('y'));
    EXPECT_FALSE(LetterFactory::IsVowel('y'));
    EXPECT_FALSE(LetterFactory::IsConsonant('*'));
    EXPECT_TRUE(LetterFactory::IsBlank('*'));
    EXPECT_TRUE(LetterFactory::IsVowel('e'));
    EXPECT_TRUE(LetterFactory::IsVowel('U'));
    EXPECT_FALSE(LetterFactory::IsConsonant('a'));
    EXPECT_FALSE(LetterFactory::IsConsonant('3'));
}

}  // namespace
}  // namespace lexiburst
