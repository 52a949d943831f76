/*
 * Adds the rating prompt's three settings to the base config's JSON fields.
 */
#include "foundation/config/rate_us_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<RateUsConfigDataModel>& RateUsConfigDataModel::JsonFields() {
    using M = RateUsConfigDataModel;
    // The middle key is long but part of the data format, so it must keep matching the configs
    // that use it.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), engine::JsonField("startingRatingValue", &M::startingRatingValue),
        engine::JsonField("showSystemRatePromptIfStarsGreaterOrEqualTo", &M::showSystemRatePromptIfStarsGreaterOrEqualTo),
        engine::JsonField("levelsToShowPrompt", &M::levelsToShowPrompt));
    return table;
}

}  // namespace lexiburst
