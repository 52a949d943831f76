#pragma once

#include "engine/core/reset_registry.h"
#include "engine/json/json.h"
#include "foundation/config/enabled_config_json.h"

namespace lexiburst {

// The economy's settings in force, from the game config. They stay the JSON
// that came until the economy module owns a record for them.
struct EconomyConfigState {
    static const engine::Json& economyConfig() { return _economyConfig; }
    static void SetConfig(engine::Json config) { _economyConfig = std::move(config); }
    static bool IsEnabled() { return IsEnabledConfigJson(_economyConfig); }

private:
    static inline engine::Json _economyConfig;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _economyConfig = engine::Json(); });
};

}  // namespace lexiburst
