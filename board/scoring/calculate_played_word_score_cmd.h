#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"

namespace lexiburst {

// Fills a played word's scores and multipliers from its cells.
struct CalculatePlayedWordScoreCmd {
    // Nothing for none or a word without path cells. `wordScore` is the
    // path's cell score, `score` adds the extra cells' cell score; then the
    // multipliers are collated.
    static void Execute(const std::shared_ptr<PlayedWordDataModel>& word);
};

}  // namespace lexiburst
