#pragma once

#include "engine/core/reset_registry.h"
#include "engine/json/json.h"

namespace lexiburst {

// The player profile's settings in force, from the meta config. They stay
// the JSON that came until the profile module owns a record for them.
struct UserProfileConfigState {
    static const engine::Json& Config() { return _config; }
    static void SetConfig(engine::Json config) { _config = std::move(config); }

private:
    static inline engine::Json _config;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _config = engine::Json(); });
};

}  // namespace lexiburst
