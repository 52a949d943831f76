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
std::shared_ptr<MechanicsConfigDataModel> UseMechanicConfigs(
    std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> configs);

// The active level enables exactly these kinds, spawning allowed.
void EnableMechanicsForLevel(const std::vector<MechanicType>& types);

}  // namespace lexiburst::test
