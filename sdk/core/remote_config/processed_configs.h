#pragma once

#include <memory>

#include "sdk/core/remote_config/config_info.h"
#include "sdk/core/remote_config/config_record.h"
#include "sdk/core/remote_config/config_type_map.h"

namespace bfn {

// What one document gave: a record (or none) per type found inline, and a
// file reference per type delivered as one.
struct ProcessedConfigs {
    ConfigTypeMap<ConfigRecord> Configs;
    ConfigTypeMap<std::shared_ptr<ConfigInfo>> ConfigInfos;
};

}  // namespace bfn
