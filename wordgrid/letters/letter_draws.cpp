/*
 * Picks a letter from a weight table, either at random in proportion to the weights or by the
 * highest score. The functions keep no state, so a result follows from the arguments, the table's
 * order and the generator's next value. Where a histogram is passed, a weight is divided by one
 * more than the letter's count, so letters already plentiful lose ground. An empty optional means
 * that no letter was picked.
 */
#include "wordgrid/letters/letter_draws.h"

#include <algorithm>

namespace lexiburst {

int LetterDraws::HistogramCount(const LetterHistogram& histogram, char letter) {
    const auto found = histogram.find(letter);
    return found == histogram.end() ? 0 : std::max(found->second, 0);
}

std::optional<char> LetterDraws::DrawByWeights(const LetterWeightTable& table, IRandomGenerator& random) {
    int total = 0;
    for (const auto& [letter, weight] : table) total += std::max(weight, 0);
    if (total <= 0) return std::nullopt;
    // Next excludes its upper bound, hence total + 1. With weights a 2, b 0, c 3, r runs from 1 to
    // 5: 1 and 2 give a, 3 to 5 give c, and b cannot win because it leaves the running total at 2.
    const int r = random.Next(1, total + 1);
    int running = 0;
    for (const auto& [letter, weight] : table) {
        running += std::max(weight, 0);
        if (running >= r) return letter;
    }
    return std::nullopt;
}

std::optional<char> LetterDraws::DrawDamped(const LetterWeightTable& table, const LetterHistogram& histogram,
                                            const std::vector<std::string>& desiredLetters,
                                            IRandomGenerator& random) {
    if (table.empty()) return std::nullopt;
    std::vector<float> weights;
    weights.reserve(table.size());
    float total = 0.0f;
    for (const auto& [letter, count] : table) {
        float weight = static_cast<float>(count) / static_cast<float>(HistogramCount(histogram, letter) + 1);
        // The whole text must match, so a desired "qu" raises neither q nor u here, unlike in
        // HighestScoreLetter.
        const std::string text(1, letter);
        if (std::find(desiredLetters.begin(), desiredLetters.end(), text) != desiredLetters.end()) weight *= 3.0f;
        weights.push_back(weight);
        total += weight;
    }
    const float r = static_cast<float>(random.NextDouble() * static_cast<double>(total));
    float running = 0.0f;
    for (std::size_t i = 0; i < table.size(); ++i) {
        running += weights[i];
        // Narrowing to float can round r up to total itself; <= still accepts it at the last
        // entry, as running adds the same weights in the same order.
        if (r <= running) return table[i].first;
    }
    return std::nullopt;
}

std::optional<char> LetterDraws::DrawFromWeights(const FloatLetterWeights& weights, const std::vector<char>& excluded,
                                  IRandomGenerator& random) {
    const auto isExcluded = [&excluded](char letter) {
        return std::find(excluded.begin(), excluded.end(), letter) != excluded.end();
    };
    float sum = 0.0f;
    for (const auto& [letter, weight] : weights) {
        if (!isExcluded(letter)) sum += weight;
    }
    auto r = static_cast<float>(random.NextDouble() * static_cast<double>(sum));
    for (const auto& [letter, weight] : weights) {
        if (isExcluded(letter)) continue;
        // With a 1, b 2, c 3 and b excluded, the sum is 4; r = 2.5 passes a, falls to 1.5 and
        // picks c. The strict < keeps a zero weight from winning when r is 0.
        if (r < weight) return letter;
        r -= weight;
    }
    // The walk reached no letter: "e" as the table's own fallback, unless it
    // is excluded too, for an excluded letter must never be drawn.
    if (!isExcluded('e')) return 'e';
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (!isExcluded(letter)) return letter;
    }
    return std::nullopt;
}

std::optional<char> LetterDraws::HighestScoreLetter(const LetterWeightTable& table, const LetterHistogram& histogram,
                                                    const std::vector<std::string>& desiredLetters, bool excluded) {
    std::optional<char> best;
    float bestScore = 0.0f;
    for (const auto& [letter, weight] : table) {
        float score = static_cast<float>(weight) / static_cast<float>(HistogramCount(histogram, letter) + 1);
        const bool desired = std::any_of(desiredLetters.begin(), desiredLetters.end(),
                                         [letter](const std::string& text) { return text.find(letter) != std::string::npos; });
        if (desired) score *= excluded ? 0.0f : 10.0f;
        // The first letter is taken whatever its score. For a 4 and b 9 with two b counted, the
        // scores are 4 and 3, so a wins; a desired b scores 30 and wins instead.
        if (!best || score >= bestScore) {
            best = letter;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace lexiburst
