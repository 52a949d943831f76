#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"

namespace lexiburst {

// The multiplier mechanics a played word runs through.
struct CollateMultipliersFromPlayedWordCmd {
    // Nothing for none or a word without path cells. Otherwise both
    // multipliers start at 1; while the multiplier mechanic is configured,
    // enabled and enabled for the level, each cell contributes its cell's
    // plus its tile's multiplier value, and a contribution of 2 or more
    // multiplies the product. `wordMultiplier` is the product over the path,
    // `multiplier` carries it on over the extra cells. The product saturates
    // at the largest int rather than wrapping.
    static void Execute(const std::shared_ptr<PlayedWordDataModel>& word);
};

}  // namespace lexiburst
