/*
 * Maps the spawning rules of a mechanic, both the queued and the random ones, to JSON keys named
 * after the members.
 */
#include "mechanics/config/mechanic_spawning_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MechanicSpawningConfigDataModel>& MechanicSpawningConfigDataModel::JsonFields() {
    using M = MechanicSpawningConfigDataModel;
    using engine::JsonField;
    // HasProbability() has no entry because it is derived from the curve's key count. Renaming a
    // key string breaks the match with existing JSON, even if the member keeps its name.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(),
        JsonField("queueSpawnFromPlayedWordLength", &M::queueSpawnFromPlayedWordLength),
        JsonField("queueSpawnMinWordLength", &M::queueSpawnMinWordLength),
        JsonField("spawnOnlyOnTopRow", &M::spawnOnlyOnTopRow), JsonField("probability", &M::probability),
        JsonField("maxOnBoard", &M::maxOnBoard),
        JsonField("maxOnBoardAboveGoalCount", &M::maxOnBoardAboveGoalCount),
        JsonField("countCells", &M::countCells));
    return table;
}

}  // namespace lexiburst
