/*
 * Loads the packaged live-ops settings and works out which environment and server address apply.
 * Load falls back to default-built settings, Environment lets a stored integer override the
 * asset's choice, and UrlForEnvironment turns that choice into an address. LiveOpsUrl chains the
 * last two, so a stored override also switches the server.
 */
#include "sdk/liveops/core/live_ops_config.h"

#include "engine/json/json.h"
#include "engine/storage/stored_settings.h"
#include "sdk/core/data/resources_data_asset.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn::liveops {

const engine::JsonFieldTable<LiveOpsEnvironmentSettings>& LiveOpsEnvironmentSettings::JsonFields() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const auto table =
        engine::MakeJsonFields<LiveOpsEnvironmentSettings>(BFN_JSON_FIELD(LiveOpsEnvironmentSettings, ServerUrl));
    return table;
}

const engine::JsonFieldTable<LiveOpsConfig>& LiveOpsConfig::JsonFields() {
    static const auto table = engine::MakeJsonFields<LiveOpsConfig>(
        BFN_JSON_FIELD(LiveOpsConfig, environment), BFN_JSON_FIELD(LiveOpsConfig, appId),
        BFN_JSON_FIELD(LiveOpsConfig, productionSettings), BFN_JSON_FIELD(LiveOpsConfig, stagingSettings),
        BFN_JSON_FIELD(LiveOpsConfig, developmentSettings));
    return table;
}

std::shared_ptr<LiveOpsConfig> LiveOpsConfig::Load() {
    const auto asset = ResourcesDataAsset<LiveOpsConfig>::LoadFromResources(AssetName);
    // A missing asset and an asset that loads as null both end in the fallback below, so callers
    // never receive a null config.
    std::shared_ptr<LiveOpsConfig> config = asset ? asset->Load().Result : nullptr;
    return config ? config : std::make_shared<LiveOpsConfig>();
}

LiveOpsEnvironment LiveOpsConfig::Environment() const {
    // The key's presence decides, not its value, because 0 is a real override: a stored 0 selects
    // Production even when the asset says Staging.
    if (!engine::StoredSettings::HasKey(LiveOpsEnvironmentPrefsKey)) return environment;
    // The integer is cast without a range check; a stored 7 matches no case in UrlForEnvironment,
    // which then gives no address.
    return static_cast<LiveOpsEnvironment>(engine::StoredSettings::GetInt(LiveOpsEnvironmentPrefsKey));
}

std::optional<std::string> LiveOpsConfig::UrlForEnvironment(int env) const {
    switch (env) {
        case 0: return productionSettings.ServerUrl;
        case 1: return stagingSettings.ServerUrl;
        case 2: return developmentSettings.ServerUrl;
        default: return std::nullopt;
    }
}

}  // namespace bfn::liveops
