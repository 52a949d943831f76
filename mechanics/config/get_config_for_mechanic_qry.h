#pragma once

#include <memory>

#include "mechanics/config/base_level_mechanic_config_data_model.h"
#include "mechanics/config/mechanics_config_state.h"

namespace lexiburst {

// The settings of one mechanic kind in the record in force.
struct GetConfigForMechanicQry {
    // The first configuration of the type; nullptr without a record or when
    // the record has none for it.
    static std::shared_ptr<BaseLevelMechanicConfigDataModel> Execute(lexiburst::MechanicType type) {
        const auto& record = MechanicsConfigState::mechanicsConfig;
        if (!record) return nullptr;
        for (const auto& config : record->mechanicConfigs) {
            if (config && config->MechanicType() == type) return config;
        }
        return nullptr;
    }

    // The configuration as its own kind; nullptr when absent or of another
    // kind.
    template <typename T>
    static std::shared_ptr<T> Execute(lexiburst::MechanicType type) {
        return std::dynamic_pointer_cast<T>(Execute(type));
    }
};

}  // namespace lexiburst
