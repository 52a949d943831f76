#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// Letter to count or weight, walked in insertion order: the draws depend on
// that order, so it is a sequence and not a sorted map.
using LetterWeightTable = std::vector<std::pair<char, int>>;
// How many of each letter are already counted; a missing letter counts 0.
using LetterHistogram = std::map<char, int>;
// Letter to a float weight, walked in insertion order.
using FloatLetterWeights = std::vector<std::pair<char, float>>;

// The random draws of letters by weight. Every draw takes the generator it
// is given, so a seeded run repeats and a worker thread can use its own.
struct LetterDraws {
    // A negative count counts as none (it would otherwise turn the damping
    // into a division by zero or a negative weight).
    static int HistogramCount(const LetterHistogram& histogram, char letter);

    // r is drawn from 1 to the total of the (non-negative) weights, both
    // included; the first letter whose running total reaches r wins.
    // Nothing from a table without weight.
    static std::optional<char> DrawByWeights(const LetterWeightTable& table, IRandomGenerator& random);

    // Weights are the counts damped by how many of each letter are already
    // counted, tripled for a letter that equals one of `desiredLetters`; r is
    // drawn in [0, total) and the first letter whose running total reaches it
    // wins. Nothing from an empty table or when no letter is reached.
    static std::optional<char> DrawDamped(const LetterWeightTable& table, const LetterHistogram& histogram,
                                          const std::vector<std::string>& desiredLetters, IRandomGenerator& random);

    // The letter with the highest weight damped by the histogram; a letter
    // contained in one of `desiredLetters` counts ten times, or not at all
    // when `excluded`. A tie goes to the later letter; nothing for an empty
    // table.
    // The letter drawn by weight among those not excluded: r = NextDouble()
    // times the sum of their weights, then the first letter whose weight r
    // is below wins, r falling by each weight passed. When no letter is
    // reached (every weight excluded or zero): 'e' unless it is excluded,
    // else the first letter a–z that is not; nothing when every letter a–z
    // is excluded. Always one draw.
    static std::optional<char> DrawFromWeights(const FloatLetterWeights& weights, const std::vector<char>& excluded,
                                IRandomGenerator& random);

    static std::optional<char> HighestScoreLetter(const LetterWeightTable& table, const LetterHistogram& histogram,
                                                  const std::vector<std::string>& desiredLetters, bool excluded);
};

}  // namespace lexiburst
