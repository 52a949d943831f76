#pragma once

#include <vector>

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

struct RateUsConfigDataModel : BaseConfigDataModel {
    int startingRatingValue = 0;
    int showSystemRatePromptIfStarsGreaterOrEqualTo = 5;
    std::vector<int> levelsToShowPrompt;

    static const engine::JsonFieldTable<RateUsConfigDataModel>& JsonFields() {
        using M = RateUsConfigDataModel;
        static const auto table = engine::MakeJsonFields<M>(
            BaseConfigDataModel::JsonFields(), engine::JsonField("startingRatingValue", &M::startingRatingValue),
            engine::JsonField("showSystemRatePromptIfStarsGreaterOrEqualTo", &M::showSystemRatePromptIfStarsGreaterOrEqualTo),
            engine::JsonField("levelsToShowPrompt", &M::levelsToShowPrompt));
        return table;
    }
};

}  // namespace lexiburst
