#pragma once

#include "engine/json/json_fwd.h"
#include "sdk/core/remote_config/config_info.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

// Where the server's localisation terms are: "configs.localizations" with
// its "url".
class LocalizationConfigInfo final : public ConfigInfo {
public:
    static constexpr const char* Key = "configs.localizations";

    using ConfigInfo::ConfigInfo;

    static const engine::JsonFieldTable<LocalizationConfigInfo>& JsonFields();
};

struct LocalizationConfigInfoRegistrar {
    // Before remote configuration first reads its documents. Required: a
    // document must name it, if only as null.
    static void RegisterRemoteConfig() { RemoteConfigRegistry::Register<LocalizationConfigInfo>(LocalizationConfigInfo::Key, true); }
};

}  // namespace bfn
