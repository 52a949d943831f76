/*
 * Settings for the rating prompt; a fresh record has rating 0, a star threshold of 5 and no
 * levels.
 */
#pragma once

#include <vector>

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

struct RateUsConfigDataModel : BaseConfigDataModel {
    int startingRatingValue = 0;
    int showSystemRatePromptIfStarsGreaterOrEqualTo = 5;
    std::vector<int> levelsToShowPrompt;

    static const engine::JsonFieldTable<RateUsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
