#pragma once

#include "engine/core/reset_registry.h"
#include "engine/json/json.h"
#include "foundation/config/enabled_config_json.h"

namespace lexiburst {

// The powerups' settings in force, from the game config. They stay the JSON
// that came until the powerups module owns a record for them.
struct PowerupsConfigState {
    static const engine::Json& Config() { return _config; }
    static void SetConfig(engine::Json config) { _config = std::move(config); }
    static bool IsEnabled() { return IsEnabledConfigJson(_config); }

private:
    static inline engine::Json _config;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _config = engine::Json(); });
};

}  // namespace lexiburst
