#pragma once

#include <memory>

#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "mechanics/level/is_mechanic_enabled_for_level_qry.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/model/mechanic_value_data_model.h"

namespace lexiburst {

// What the mission preview reads of the mechanics module.
struct MissionMechanicReads {
    // The multiplier configuration while the level enables the multiplier;
    // nullptr otherwise.
    static std::shared_ptr<MultiplierConfigDataModel> MultiplierConfig() {
        if (!IsMechanicEnabledForLevelQry::Execute(MechanicType::Multiplier)) return nullptr;
        return GetConfigForMechanicQry::Execute<MultiplierConfigDataModel>(MechanicType::Multiplier);
    }

    // The mechanic's items count towards a collectable mission as the word
    // is traced.
    static bool CountsForPlayedWordProgress(const MechanicValueDataModel& value) {
        return value.HasComponent<CollectableMechanicComponent>() &&
               value.HasComponent<CollectablePlayedWordProgressMissionMechanicComponent>();
    }
    static bool ProgressIsMultiplied(const MechanicValueDataModel& value) {
        return value.HasComponent<CollectableMissionProgressMultipliedMechanicComponent>();
    }
};

}  // namespace lexiburst
