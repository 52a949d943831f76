/*
 * Maps the roadmap config to its JSON keys, following the base config's fields. The table is built
 * on the first call and shared by later ones.
 */
#include "meta/progress/roadmap_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<RoadmapConfigDataModel>& RoadmapConfigDataModel::JsonFields() {
    using M = RoadmapConfigDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("enabledInLobby", &M::enabledInLobby),
        JsonField("enabledInGameComplete", &M::enabledInGameComplete),
        JsonField("enabledWhenNoMoreMechanics", &M::enabledWhenNoMoreMechanics),
        JsonField("mechanicsUnlockable", &M::mechanicsUnlockable));
    return table;
}

}  // namespace lexiburst
