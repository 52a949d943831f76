/*
 * Maps the two letter-mission switches to their JSON keys in a table that is built on the first
 * call and shared by the later ones.
 */
#include "round/missions/mission_contribution_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MissionContributionConfigDataModel>& MissionContributionConfigDataModel::JsonFields() {
    using M = MissionContributionConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("allMissionInstancesContribute", &M::allMissionInstancesContribute),
        engine::JsonField("extraClearsContribute", &M::extraClearsContribute));
    return table;
}

}  // namespace lexiburst
