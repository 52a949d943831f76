#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"

namespace lexiburst {

class MultiplierConfigDataModel;

// How many times a hit counts on a mechanic that the multiplier may
// multiply.
struct MechanicHitMultiplier {
    // The multiplier config when the multiplier mechanic is enabled for the
    // level, else nullptr. Read once per clear request.
    static std::shared_ptr<MultiplierConfigDataModel> ReadConfig();

    // 1 without a config that multiplies mechanics or without a played word;
    // otherwise the word's (total or path) multiplier, taken as 1 below 2.
    static int Factor(const MultiplierConfigDataModel* config, const PlayedWordDataModel* playedWord);
};

}  // namespace lexiburst
