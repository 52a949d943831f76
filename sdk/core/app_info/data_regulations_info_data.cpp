/*
 * Describes how the consent record is read from and written to JSON, through a one-field table
 * built on first use and shared afterwards.
 */
#include "sdk/core/app_info/data_regulations_info_data.h"

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<DataRegulationsInfoData>& DataRegulationsInfoData::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<DataRegulationsInfoData>(BFN_JSON_FIELD(DataRegulationsInfoData, _gdprConsentStatus));
    return table;
}

}  // namespace bfn
