#pragma once

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// When a cleared cell cheers the word that cleared it.
struct ThumbsUpConfigDataModel : BaseConfigDataModel {
    // Words the level must have scored, counting the one being played,
    // before any cheer.
    int wordsToFindBeforeCanTrigger = 5;
    // Percentile (0 to 1) of the level's word scores that a word must reach.
    float scorePercentileTrigger = 0.9f;

    static const engine::JsonFieldTable<ThumbsUpConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
