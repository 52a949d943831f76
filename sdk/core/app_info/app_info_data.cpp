/*
 * Lists the fields of the saved app information record for the JSON code.
 */
#include "sdk/core/app_info/app_info_data.h"

#include "engine/json/json.h"

namespace bfn {

const engine::JsonFieldTable<AppInfoData>& AppInfoData::JsonFields() {
    // The table is made once, at the first call; being a member, this function can name the
    // private fields.
    static const auto table = engine::MakeJsonFields<AppInfoData>(
        BFN_JSON_FIELD(AppInfoData, _installDate), BFN_JSON_FIELD(AppInfoData, _appStartCount),
        BFN_JSON_FIELD(AppInfoData, _appVersion), BFN_JSON_FIELD(AppInfoData, _installId),
        BFN_JSON_FIELD(AppInfoData, _externalId), BFN_JSON_FIELD(AppInfoData, _gameServerToken),
        BFN_JSON_FIELD(AppInfoData, _accountInfo), BFN_JSON_FIELD(AppInfoData, _updateRequest));
    return table;
}

}  // namespace bfn
