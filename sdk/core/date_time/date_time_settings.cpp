/*
 * Lists the two settings fields mapped to JSON, in a table built on first use and shared by later
 * calls.
 */
#include "sdk/core/date_time/date_time_settings.h"

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<DateTimeSettings>& DateTimeSettings::JsonFields() {
    static const auto table = engine::MakeJsonFields<DateTimeSettings>(
        BFN_JSON_FIELD(DateTimeSettings, isOverrideEnabled), BFN_JSON_FIELD(DateTimeSettings, dateTimeOverride));
    return table;
}

}  // namespace bfn
