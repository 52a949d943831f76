/*
 * Maps the rate-us save to its JSON keys, after the base model's own fields, and repairs lists
 * that a file lacks.
 */
#include "meta/progress/rate_us/rate_us_progression_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<RateUsProgressionDataModel>& RateUsProgressionDataModel::JsonFields() {
    using M = RateUsProgressionDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), engine::JsonField("hasRatedGame", &M::hasRatedGame),
        engine::JsonField("versionRated", &M::versionRated), engine::JsonField("levelsShownFor", &M::levelsShownFor),
        engine::JsonField("levelsRated", &M::levelsRated));
    return table;
}

// The prompt query, the show command and the panel dereference both lists without a test, so
// neither may stay empty of a value.
void RateUsProgressionDataModel::Validate() {
    if (!levelsShownFor) levelsShownFor.emplace();
    if (!levelsRated) levelsRated.emplace();
}

}  // namespace lexiburst
