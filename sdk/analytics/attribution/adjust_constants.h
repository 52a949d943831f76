#pragma once

#include <memory>
#include <string>

namespace bfn {

struct AttributionData;

// The attribution library's names and defaults.
struct AdjustConstants {
    static constexpr const char* LogTag = "Adjust";
    static constexpr const char* SettingsPath = "Brightfen/Adjust";
    // The resource that holds the build's settings asset.
    static constexpr const char* FileName = "AdjustConfig";
    // Seconds the service waits for the tracking consent.
    static constexpr int DefaultAttConsentTimeout = 60;
    static constexpr const char* RemoteConfigKey = "configs.adjust_config";
    // How long a started service may take to resolve a link before the link
    // is used as it came: the deep-links service waits for the answer and
    // has no time-out of its own.
    static constexpr int ResolveDeepLinkTimeoutMilliseconds = 10000;

    // "Attribution/AttributionData.json", under the persistent data folder.
    static std::string AttributionDataPath();
    // "BuiltInConfigs/adjust_config".
    static std::string RemoteConfigFilePath();
    // No network, no campaign, no fields: a new record on every call.
    static std::shared_ptr<AttributionData> DefaultAttributionData();
};

}  // namespace bfn
