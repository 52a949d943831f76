/*
 * Ties the JSON member "enabled" to the debug switch through a table built once.
 */
#include "sdk/core/app_info/debug_config.h"

#include "engine/json/json.h"

namespace bfn {

const engine::JsonFieldTable<DebugConfig>& DebugConfig::JsonFields() {
    static const auto table = engine::MakeJsonFields<DebugConfig>(engine::JsonField("enabled", &DebugConfig::_isDebugMode));
    return table;
}

}  // namespace bfn
