#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json.h"

namespace lexiburst::level_bank {

// Named values in the order they were given (a query's parameters).
using ParameterMap = std::vector<std::pair<std::string, engine::Json>>;

struct JsonObjectExtension {
    // Adds each pair as a member, in order; none adds nothing. A name the
    // object already has throws std::invalid_argument naming it: one value
    // would silently hide the other.
    static void AddFromDictionary(engine::Json& object, const std::optional<ParameterMap>& dictionary);
};

}  // namespace lexiburst::level_bank
