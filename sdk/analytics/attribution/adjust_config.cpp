/*
 * Supplies the attribution module's file locations, its blank starting record and the settings
 * packaged with the build. Both paths are returned as generic text, so they use forward slashes on
 * every platform.
 */
#include "sdk/analytics/attribution/adjust_config.h"

#include <filesystem>

#include "engine/json/json.h"
#include "sdk/analytics/attribution/adjust_constants.h"
#include "sdk/analytics/attribution/attribution_data.h"
#include "sdk/core/data/resources_data_asset.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

std::string AdjustConstants::AttributionDataPath() {
    return (std::filesystem::path("Attribution") / "AttributionData.json").generic_string();
}

std::string AdjustConstants::RemoteConfigFilePath() {
    return (std::filesystem::path("BuiltInConfigs") / "adjust_config").generic_string();
}

std::shared_ptr<AttributionData> AdjustConstants::DefaultAttributionData() { return std::make_shared<AttributionData>(); }

std::shared_ptr<AdjustConfig> AdjustConfig::LoadFromResources() {
    // A missing asset gives null here, and otherwise the caller gets whatever `Load` left in
    // `Result`; test the pointer before reading a token.
    const auto asset = ResourcesDataAsset<AdjustConfig>::LoadFromResources(AdjustConstants::FileName);
    return asset ? asset->Load().Result : nullptr;
}

const engine::JsonFieldTable<AdjustConfig>& AdjustConfig::JsonFields() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const auto table = engine::MakeJsonFields<AdjustConfig>(
        BFN_JSON_FIELD(AdjustConfig, _iosAppToken), BFN_JSON_FIELD(AdjustConfig, _androidAppToken),
        BFN_JSON_FIELD(AdjustConfig, _facebookAppId), BFN_JSON_FIELD(AdjustConfig, _isSandboxEnabled),
        BFN_JSON_FIELD(AdjustConfig, _isVerboseLogsEnabled));
    return table;
}

}  // namespace bfn
