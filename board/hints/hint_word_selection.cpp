/*
 * Picks the word an idle hint shows and works out how many tiles pulse and for how long.
 * ChooseWord narrows a copy of the found words by dictionary and then by length, shuffles what is
 * left and prefers words that match missions. The functions keep no state; chance comes in only
 * through the random generator.
 */
#include "board/hints/hint_word_selection.h"

#include <algorithm>
#include <utility>

#include "wordgrid/words/word_text.h"
#include "foundation/random/collection_utils.h"

namespace lexiburst {

std::optional<FoundWord> HintWordSelection::ChooseWord(const std::vector<FoundWord>& foundWords,
                                                       const DictionaryFilter& inInvisibleHandDictionary,
                                                       int maxWordLength, const MissionCounter& countMissionsMatched,
                                                       IRandomGenerator* random) {
    if (foundWords.empty()) return std::nullopt;
    std::vector<FoundWord> candidates = foundWords;

    if (inInvisibleHandDictionary) {
        std::vector<FoundWord> kept;
        for (const auto& candidate : candidates) {
            if (inInvisibleHandDictionary(candidate.word)) kept.push_back(candidate);
        }
        // An empty outcome is ignored, so the length filter below then starts from the full list.
        if (!kept.empty()) candidates = std::move(kept);
    }
    if (maxWordLength > 0) {
        std::vector<FoundWord> kept;
        for (const auto& candidate : candidates) {
            // Counted in UTF-16 units, not bytes, so a letter that takes two bytes in UTF-8 does
            // not count twice.
            if (static_cast<int>(word_text::Utf16Length(candidate.word)) <= maxWordLength) kept.push_back(candidate);
        }
        if (!kept.empty()) candidates = std::move(kept);
    }

    CollectionUtils::ShuffleUsingFisherYates(candidates, random);

    std::vector<std::pair<int, std::size_t>> matching;  // (missions matched, candidate index)
    if (countMissionsMatched) {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const int count = countMissionsMatched(candidates[i]);
            // Words that match no mission stay out, so an empty list leads to the plain random
            // pick at the end.
            if (count > 0) matching.emplace_back(count, i);
        }
    }
    if (!matching.empty()) {
        CollectionUtils::ShuffleUsingFisherYates(matching, random);
        // Stable, so equal counts keep their random order.
        std::stable_sort(matching.begin(), matching.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        return candidates[matching.front().second];
    }
    return CollectionUtils::GetRandomElement(candidates, random);
}

int HintWordSelection::CellsToHint(int pathLength, bool useCellsToHintLimit, int maxTilesToHint) {
    const int length = std::max(0, pathLength);
    // A path of 5 with a limit of 3 gives 3, a path of 2 gives 2, and a negative limit gives 0.
    return useCellsToHintLimit ? std::max(0, std::min(length, maxTilesToHint)) : length;
}

float HintWordSelection::CalculateHintDuration(float delay, float totalDelay, float hintLength, bool simultaneous) {
    if (!simultaneous) return hintLength;
    // With delay 0.2, totalDelay 0.4 and hintLength 1.0 the result is 1.2, so this tile ends at
    // 1.4, just as the last one does (0.4 + 1.0).
    return std::max(0.0f, totalDelay + hintLength - delay);
}

}  // namespace lexiburst
