#pragma once

#include <memory>
#include <string_view>

#include "engine/core/reset_registry.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "foundation/config/persistent_config_service.h"

namespace lexiburst {

// Holds the MechanicsConfigDataModel service for the whole run; the first touch makes it.
struct MechanicsConfigService {
    static constexpr std::string_view DirName = "mechanics";
    static constexpr std::string_view FileName = "mechanic-config.json";
    static constexpr std::string_view OfflineResourcesPath = "Mechanics";

    static PersistentConfigService<MechanicsConfigDataModel>& ConfigService();

private:
    static inline std::unique_ptr<PersistentConfigService<MechanicsConfigDataModel>> _configService;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _configService.reset(); });
};

}  // namespace lexiburst
