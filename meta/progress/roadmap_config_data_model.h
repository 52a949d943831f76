#pragma once

#include <optional>
#include <vector>

#include "foundation/config/base_config_data_model.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// Where the roadmap of mechanics shows, and which mechanics count for it.
struct RoadmapConfigDataModel : BaseConfigDataModel {
    bool enabledInLobby = false;
    bool enabledInGameComplete = false;
    bool enabledWhenNoMoreMechanics = false;  // carried; nothing depends on it
    std::optional<std::vector<MechanicType>> mechanicsUnlockable;

    static const engine::JsonFieldTable<RoadmapConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
