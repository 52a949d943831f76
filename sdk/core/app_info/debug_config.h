#pragma once

#include "engine/json/json_fwd.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

// The remote debug switch, under the key "debug".
class DebugConfig {
public:
    static constexpr const char* Key = "debug";

    bool IsDebugMode() const { return _isDebugMode; }
    void SetDebugMode(bool enabled) { _isDebugMode = enabled; }

    static const engine::JsonFieldTable<DebugConfig>& JsonFields();

private:
    bool _isDebugMode = false;
};

struct DebugConfigRegistrar {
    // Start-up runs this once, before the first scene loads and so before
    // the provider initialises. Not required: without it debug mode is off.
    static void RegisterRemoteConfig() { RemoteConfigRegistry::Register<DebugConfig>(DebugConfig::Key, false); }
};

}  // namespace bfn
