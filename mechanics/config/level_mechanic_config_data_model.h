#pragma once

#include <memory>

#include "mechanics/config/mechanic_spawning_config_data_model.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// The configuration of one mechanic kind for levels. Each kind that has
// settings of its own derives from it.
class LevelMechanicConfigDataModel {
public:
    virtual ~LevelMechanicConfigDataModel() = default;

    bool enabled = true;
    // How new tiles get the mechanic; nullptr: they never do.
    std::shared_ptr<MechanicSpawningConfigDataModel> spawnConfig;
    virtual MechanicType Type() const = 0;
};

}  // namespace lexiburst
