/*
 * Ties a level's constraint settings to their JSON keys, after the base config's fields. Each
 * constraint remains unparsed text at this stage; LevelConstraintFactory later turns it into a
 * record.
 */
#include "round/constraints/level_constraints_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LevelConstraintsConfigDataModel>& LevelConstraintsConfigDataModel::JsonFields() {
    using M = LevelConstraintsConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), engine::JsonField("constraintDescription", &M::constraintDescription),
        engine::JsonField("constraints", &M::constraints));
    return table;
}

}  // namespace lexiburst
