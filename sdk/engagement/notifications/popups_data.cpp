/*
 * Names the counters map as the one field of the record that goes to and from JSON.
 */
#include "sdk/engagement/notifications/popups_data.h"

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<PopupsData>& PopupsData::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<PopupsData>(BFN_JSON_FIELD(PopupsData, _appStartsSinceRegistration));
    return table;
}

}  // namespace bfn
