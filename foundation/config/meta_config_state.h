#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "foundation/config/meta_config_data_model.h"

namespace lexiburst {

// The meta config in force for the run.
struct MetaConfigState {
    static inline std::shared_ptr<MetaConfigDataModel> Config;

    static void SetConfig(std::shared_ptr<MetaConfigDataModel> config) { Config = std::move(config); }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Config = nullptr; });
};

}  // namespace lexiburst
