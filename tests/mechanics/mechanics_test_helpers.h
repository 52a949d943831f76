#pragma once

#include <memory>
#include <vector>

#include "foundation/config/mechanics_config_data_model.h"
#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/level/level_mechanics_state.h"
#include "mechanics/model/mechanic_type_names.h"

namespace lexiburst::test {

// Puts a mechanics record in force that holds just these settings, in this
// order, as if it had been read.
inline std::shared_ptr<MechanicsConfigDataModel> UseMechanicConfigs(
    std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> configs) {
    auto record = std::make_shared<MechanicsConfigDataModel>();
    record->enabled = true;
    record->mechanicConfigs = std::move(configs);
    MechanicsConfigState::mechanicsConfig = record;
    return record;
}

// The active level enables exactly these kinds, spawning allowed.
inline void EnableMechanicsForLevel(const std::vector<MechanicType>& types) {
    MechanicsEnabledDataModel enabled;
    for (const MechanicType type : types) enabled.mechanicTypes.push_back({MechanicTypeName(type), true});
    LevelMechanicsState::MechanicsEnabled = enabled;
}

}  // namespace lexiburst::test
