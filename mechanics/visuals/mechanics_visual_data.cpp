/*
 * Builds the JSON table for the fields mechanic records share, on top of those of VisualDataModel.
 * The kinds pass this table to their own, so a field added here reaches them all.
 */
#include "mechanics/visuals/mechanics_visual_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MechanicsVisualData>& MechanicsVisualData::JsonFields() {
    using M = MechanicsVisualData;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        VisualDataModel::JsonFields(), JsonField("mechanicGoalIcon", &M::mechanicGoalIcon),
        JsonField("usePrefabForIcon", &M::usePrefabForIcon), JsonField("prefabForIcon", &M::prefabForIcon),
        JsonField("mechanicUnlockedIcon", &M::mechanicUnlockedIcon), JsonField("unlockTitle", &M::unlockTitle));
    return table;
}

}  // namespace lexiburst
