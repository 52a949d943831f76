#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/model/found_word.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// The choices of the idle hint that need no scene: which found word to
// show, how many of its tiles pulse and for how long.
struct HintWordSelection {
    // Whether the invisible-hand dictionary holds a word; empty when the
    // hint does not consult it.
    using DictionaryFilter = std::function<bool(const std::string&)>;
    // How many active missions the word's played form would match.
    using MissionCounter = std::function<int(const FoundWord&)>;

    // The word the hint shows, or nullopt when nothing was found. A filter
    // that would leave no candidate is skipped (the invisible-hand one, then
    // maxWordLength when above 0), so some word is always shown. Words
    // matching the most missions win; ties, and the no-mission case, are
    // drawn from `random` (the shared generator when null).
    static std::optional<FoundWord> ChooseWord(const std::vector<FoundWord>& foundWords,
                                               const DictionaryFilter& inInvisibleHandDictionary, int maxWordLength,
                                               const MissionCounter& countMissionsMatched,
                                               IRandomGenerator* random = nullptr);

    // Tiles of a path of pathLength that pulse.
    static int CellsToHint(int pathLength, bool useCellsToHintLimit, int maxTilesToHint);

    // How long a tile whose pulse starts after `delay` stays scaled up, when
    // the last of the pulses (starting at totalDelay) lasts hintLength: with
    // simultaneous completion all tiles end together.
    static float CalculateHintDuration(float delay, float totalDelay, float hintLength, bool simultaneous);
};

}  // namespace lexiburst
