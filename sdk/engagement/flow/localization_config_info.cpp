/*
 * Builds the record's field table once, on first use, from the base's fields, adding none.
 */
#include "sdk/engagement/flow/localization_config_info.h"

#include "engine/json/json.h"

namespace bfn {

const engine::JsonFieldTable<LocalizationConfigInfo>& LocalizationConfigInfo::JsonFields() {
    static const auto table = engine::MakeJsonFields<LocalizationConfigInfo>(ConfigInfo::JsonFields());
    return table;
}

}  // namespace bfn
