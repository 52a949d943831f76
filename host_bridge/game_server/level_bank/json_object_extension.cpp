/*
 * Merges named values into one JSON object and refuses repeated names.
 */
#include "host_bridge/game_server/level_bank/json_object_extension.h"

#include <stdexcept>

namespace lexiburst::level_bank {

void JsonObjectExtension::AddFromDictionary(engine::Json& object, const std::optional<ParameterMap>& dictionary) {
    if (!dictionary) return;
    for (const auto& [name, value] : *dictionary) {
        // Tested against the growing object, so a repeat within one dictionary is caught as well
        // as one across calls. Pairs before the repeat have already been added when this throws.
        if (object.contains(name))
            throw std::invalid_argument("The parameter \"" + name + "\" is given twice; a request names each once");
        object[name] = value;
    }
}

}  // namespace lexiburst::level_bank
