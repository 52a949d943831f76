/*
 * Builds the JSON field table through which a ConfigInfo's private _url is read, once, on the
 * first call.
 */
#include "sdk/core/remote_config/config_info.h"

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<ConfigInfo>& ConfigInfo::JsonFields() {
    static const auto table = engine::MakeJsonFields<ConfigInfo>(BFN_JSON_FIELD(ConfigInfo, _url));
    return table;
}

}  // namespace bfn
