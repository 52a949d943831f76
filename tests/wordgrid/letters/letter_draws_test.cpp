/*
 * Checks the letter draws with scripted random values, so each expected letter follows from a
 * small sum over the table. A table that offers nothing to draw must give no letter instead of a
 * default one.
 */
#include <gtest/gtest.h>

#include "tests/foundation/scripted_random.h"
#include "wordgrid/letters/letter_draws.h"

namespace lexiburst {
namespace {

// The running totals are A 2, B 2, C 2 and D 5. A draw of 2 stops at A, while 3 and 5 both go on
// to D.
TEST(LetterDrawsTest, AWeightedDrawTakesTheFirstLetterWhoseRunningTotalReachesTheDraw) {
    const LetterWeightTable table = {{'A', 2}, {'B', 0}, {'C', -5}, {'D', 3}};
    test::ScriptedRandom random({}, {2, 3, 5});
    EXPECT_EQ(LetterDraws::DrawByWeights(table, random), 'A');
    EXPECT_EQ(LetterDraws::DrawByWeights(table, random), 'D');
    EXPECT_EQ(LetterDraws::DrawByWeights(table, random), 'D');
    // Negative weights count as none: the draw is from 1 to 5.
    EXPECT_EQ(random.intBounds.front(), std::make_pair(1, 6));
    EXPECT_EQ(LetterDraws::DrawByWeights({{'A', 0}}, random), std::nullopt);
}

TEST(LetterDrawsTest, DampedDrawsDivideByTheCountPlusOneAndTripleADesiredLetter) {
    const LetterWeightTable table = {{'A', 4}, {'B', 4}};
    // A weighs 4 / (1 + 1) = 2, B 4 * 3 = 12: a draw just past A's share is B.
    test::ScriptedRandom random({2.0 / 14.0 - 1e-6, 2.0 / 14.0 + 1e-3});
    EXPECT_EQ(LetterDraws::DrawDamped(table, {{'A', 1}}, {"B"}, random), 'A');
    EXPECT_EQ(LetterDraws::DrawDamped(table, {{'A', 1}}, {"B"}, random), 'B');
    EXPECT_EQ(LetterDraws::DrawDamped({}, {}, {}, random), std::nullopt);
}

// A and C tie at 10 and C comes later. One C already counted drops it behind A, and B with its 5
// passes both once a text contains it. With the flag set, the C in the list loses to A.
TEST(LetterDrawsTest, TheHighestScoreGoesToTheLaterLetterOnATie) {
    const LetterWeightTable table = {{'A', 10}, {'B', 5}, {'C', 10}};
    EXPECT_EQ(LetterDraws::HighestScoreLetter(table, {}, {}, false), 'C');
    EXPECT_EQ(LetterDraws::HighestScoreLetter(table, {{'C', 1}}, {}, false), 'A');
    EXPECT_EQ(LetterDraws::HighestScoreLetter(table, {}, {"xBx"}, false), 'B');
    EXPECT_EQ(LetterDraws::HighestScoreLetter(table, {}, {"C"}, true), 'A');
    EXPECT_EQ(LetterDraws::HighestScoreLetter({}, {}, {}, false), std::nullopt);
}

}  // namespace
}  // namespace lexiburst
