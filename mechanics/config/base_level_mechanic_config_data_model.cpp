/*
 * Extends the base config's JSON fields with the spawning record and tutorial text that the
 * mechanic kinds share.
 */
#include "mechanics/config/base_level_mechanic_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<BaseLevelMechanicConfigDataModel>& BaseLevelMechanicConfigDataModel::JsonFields() {
    using M = BaseLevelMechanicConfigDataModel;
    // The kind itself has no entry, because each derived class fixes it in code through
    // MechanicType().
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        engine::JsonField("spawnConfig", &M::spawnConfig),
                                                        engine::JsonField("tutorialText", &M::tutorialText));
    return table;
}

}  // namespace lexiburst
