#pragma once

#include <utility>

#include "engine/core/reset_registry.h"
#include "engine/json/json.h"

namespace lexiburst {

// Whether a config section kept as JSON is there and switched on.
inline bool IsEnabledConfigJson(const engine::Json& config) {
    if (!config.is_object()) return false;
    const auto it = config.find("enabled");
    return it != config.end() && it->is_boolean() && it->get<bool>();
}

// The settings in force of a module that owns no record for them yet: the
// JSON that came, kept whole. Owner names the state, so each module's state
// is its own (and resets on its own).
template <typename Owner>
struct RawJsonConfigState {
    static const engine::Json& Config() { return _config; }
    static void SetConfig(engine::Json config) { _config = std::move(config); }
    static bool IsEnabled() { return IsEnabledConfigJson(_config); }

private:
    static inline engine::Json _config;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _config = engine::Json(); });
};

}  // namespace lexiburst
