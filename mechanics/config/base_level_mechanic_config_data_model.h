#pragma once

#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "mechanics/config/mechanic_spawning_config_data_model.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// The game-wide settings of one mechanic kind; `enabled` switches the
// mechanic off. Each kind derives its own record.
class BaseLevelMechanicConfigDataModel : public BaseConfigDataModel {
public:
    virtual ~BaseLevelMechanicConfigDataModel() = default;

    // How new tiles get the mechanic; nullptr: they never do.
    std::shared_ptr<MechanicSpawningConfigDataModel> spawnConfig;
    // Shown once, the first time a level holds the mechanic.
    std::string tutorialText;

    virtual lexiburst::MechanicType MechanicType() const = 0;
    // The highest value a level may give one instance.
    virtual int MaxValue() const { return 1; }

    static const engine::JsonFieldTable<BaseLevelMechanicConfigDataModel>& JsonFields();

protected:
    BaseLevelMechanicConfigDataModel() = default;
    BaseLevelMechanicConfigDataModel(const BaseLevelMechanicConfigDataModel&) = default;
    BaseLevelMechanicConfigDataModel& operator=(const BaseLevelMechanicConfigDataModel&) = default;
};

}  // namespace lexiburst
