#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "sdk/analytics/attribution/attribution_data.h"

namespace lexiburst {

// The screen as the game server records it: sizes as decimal text.
struct ScreenInfo {
    std::optional<std::string> Height;
    std::optional<std::string> Width;
    float Dpi = 0.0f;

    static const engine::JsonFieldTable<ScreenInfo>& JsonFields();
};

// Where the install came from, per attribution service.
struct AttributionProviderInfo {
    // None when no attribution is stored.
    std::shared_ptr<bfn::AttributionData> Adjust;

    static const engine::JsonFieldTable<AttributionProviderInfo>& JsonFields();
};

// Sent to "init" on every start; every member is written, none as null.
struct InitRequest {
    std::optional<std::string> UserToken;
    std::optional<std::string> AppVersion;
    std::optional<std::string> DeviceId;
    std::optional<std::string> DeviceModel;
    std::optional<std::string> OperatingSystem;
    std::optional<std::string> LanguageCode;
    std::optional<std::string> AdvertisingId;
    std::int32_t SessionId = 0;
    std::optional<ScreenInfo> Screen;
    std::optional<std::string> UtcOffset;
    std::optional<AttributionProviderInfo> Attribution;
    std::optional<std::vector<std::string>> InstalledApps;
    std::optional<std::map<std::string, std::string>> CustomAttributes;
    std::optional<std::string> InstallMode;
    std::optional<std::string> AppSetId;
    std::optional<std::string> BuildVariant;
    std::int64_t RamCapacity = 0;

    static const engine::JsonFieldTable<InitRequest>& JsonFields();
};

// Sent to "install_init" while the install has no game-server token yet.
struct InstallRequest : InitRequest {
    std::optional<std::string> AppId;
    std::optional<std::string> InstallId;
    std::optional<std::string> ExternalId;

    static const engine::JsonFieldTable<InstallRequest>& JsonFields();
};

}  // namespace lexiburst
