#pragma once

#include "engine/json/json.h"

namespace lexiburst {

// Whether a config section kept as JSON is there and switched on.
inline bool IsEnabledConfigJson(const engine::Json& config) {
    if (!config.is_object()) return false;
    const auto it = config.find("enabled");
    return it != config.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace lexiburst
