#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "foundation/config/persistent_config_service.h"

namespace lexiburst {

// Compiled once, in mechanics_config_service.cpp.
extern template class PersistentConfigService<MechanicsConfigDataModel>;

// Keeps the mechanics record on the device ("mechanics/mechanic-config.json",
// packaged default "Mechanics") for the whole run; the first touch makes it.
// A record set goes to SetMechanicsConfigCmd, a change in place to
// MechanicsConfigModifiedCmd.
struct MechanicsConfigService {
    static PersistentConfigService<MechanicsConfigDataModel>& ConfigService();

private:
    static inline std::unique_ptr<PersistentConfigService<MechanicsConfigDataModel>> _configService;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _configService.reset(); });
};

}  // namespace lexiburst
