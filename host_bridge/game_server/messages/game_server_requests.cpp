/*
 * Maps the request records to their JSON keys. Each JsonFields builds its table in a
 * function-local static on the first call and returns a reference to that same object from then
 * on. The tables follow the shape of the data: Screen and Attribution inside InitRequest have
 * tables of their own, and the one for InstallRequest starts from that of InitRequest.
 */
#include "host_bridge/game_server/messages/game_server_requests.h"

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace lexiburst {

const engine::JsonFieldTable<ScreenInfo>& ScreenInfo::JsonFields() {
    static const auto table = engine::MakeJsonFields<ScreenInfo>(
        BFN_JSON_FIELD(ScreenInfo, Height), BFN_JSON_FIELD(ScreenInfo, Width), BFN_JSON_FIELD(ScreenInfo, Dpi));
    return table;
}

const engine::JsonFieldTable<AttributionProviderInfo>& AttributionProviderInfo::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<AttributionProviderInfo>(BFN_JSON_FIELD(AttributionProviderInfo, Adjust));
    return table;
}

// The keys the server speaks; where the naming rule would make another, the
// key is given as written.
const engine::JsonFieldTable<InitRequest>& InitRequest::JsonFields() {
    // A key spelled out here does not depend on the C++ name, so renaming AppSetId would still
    // send "set_app_id". The macro entries are given just the member's name, so renaming one of
    // those can change what the server receives.
    static const auto table = engine::MakeJsonFields<InitRequest>(
        engine::JsonField("token", &InitRequest::UserToken), BFN_JSON_FIELD(InitRequest, AppVersion),
        engine::JsonField("idfv", &InitRequest::DeviceId), BFN_JSON_FIELD(InitRequest, DeviceModel),
        engine::JsonField("os", &InitRequest::OperatingSystem), BFN_JSON_FIELD(InitRequest, LanguageCode),
        engine::JsonField("idfa", &InitRequest::AdvertisingId), BFN_JSON_FIELD(InitRequest, SessionId),
        BFN_JSON_FIELD(InitRequest, Screen), BFN_JSON_FIELD(InitRequest, UtcOffset),
        BFN_JSON_FIELD(InitRequest, Attribution),
        engine::JsonField("installed_applications", &InitRequest::InstalledApps),
        BFN_JSON_FIELD(InitRequest, CustomAttributes), BFN_JSON_FIELD(InitRequest, InstallMode),
        engine::JsonField("set_app_id", &InitRequest::AppSetId), BFN_JSON_FIELD(InitRequest, BuildVariant),
        BFN_JSON_FIELD(InitRequest, RamCapacity));
    return table;
}

const engine::JsonFieldTable<InstallRequest>& InstallRequest::JsonFields() {
    // Putting InitRequest's table first carries its entries over, so a key added there reaches
    // both requests. Getting it through the function also makes sure it is built before this table
    // needs it.
    static const auto table = engine::MakeJsonFields<InstallRequest>(
        InitRequest::JsonFields(), BFN_JSON_FIELD(InstallRequest, AppId), BFN_JSON_FIELD(InstallRequest, InstallId),
        BFN_JSON_FIELD(InstallRequest, ExternalId));
    return table;
}

}  // namespace lexiburst
