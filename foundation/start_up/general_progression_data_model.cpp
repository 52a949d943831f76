/*
 * Builds the table that ties the general save's members to their JSON keys, appended to the fields
 * of the base record.
 */
#include "foundation/start_up/general_progression_data_model.h"

#include "engine/json/json_fields.h"

namespace lexiburst {

const engine::JsonFieldTable<GeneralProgressionDataModel>& GeneralProgressionDataModel::JsonFields() {
    using M = GeneralProgressionDataModel;
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), engine::JsonField("hasCompletedTutorial", &M::hasCompletedTutorial),
        engine::JsonField("randomSeed", &M::randomSeed),
        engine::JsonField("seedSessionModifier", &M::seedSessionModifier),
        engine::JsonField("hasVisitedMainMenu", &M::hasVisitedMainMenu));
    return table;
}

}  // namespace lexiburst
