#pragma once

#include <memory>
#include <string_view>

#include "engine/core/reset_registry.h"
#include "foundation/config/meta_config_data_model.h"
#include "foundation/config/persistent_config_service.h"

namespace lexiburst {

// Compiled once, in meta_config_service.cpp.
extern template class PersistentConfigService<MetaConfigDataModel>;

// Holds the MetaConfigDataModel service for the whole run; the first touch makes it.
struct MetaConfigService {
    static constexpr std::string_view DirName = "meta";
    static constexpr std::string_view FileName = "meta";
    static constexpr std::string_view OfflineResourcesPath = "Meta";

    static PersistentConfigService<MetaConfigDataModel>& ConfigService();

private:
    static inline std::unique_ptr<PersistentConfigService<MetaConfigDataModel>> _configService;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _configService.reset(); });
};

}  // namespace lexiburst
