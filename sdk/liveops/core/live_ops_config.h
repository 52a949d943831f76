#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"

namespace bfn::liveops {

enum class LiveOpsEnvironment { Production = 0, Staging = 1, Development = 2 };

struct LiveOpsEnvironmentSettings {
    std::optional<std::string> ServerUrl;

    static const engine::JsonFieldTable<LiveOpsEnvironmentSettings>& JsonFields();
};

// The live-ops build settings, the packaged data asset "BFNLiveOpsConfig".
// No server address is built in: each build names its own, and a build
// without one plays offline.
class LiveOpsConfig {
public:
    static constexpr const char* AssetName = "BFNLiveOpsConfig";
    static constexpr const char* LiveOpsEnvironmentPrefsKey = "BFN_LiveOps_EnvironmentOverride";

    // The packaged asset, or the defaults when there is none.
    static std::shared_ptr<LiveOpsConfig> Load();

    virtual ~LiveOpsConfig() = default;

    // The stored override when there is one, else the asset's.
    LiveOpsEnvironment Environment() const;
    // The server address of environment 0, 1 or 2; none for any other.
    virtual std::optional<std::string> UrlForEnvironment(int environment) const;
    std::optional<std::string> LiveOpsUrl() const { return UrlForEnvironment(static_cast<int>(Environment())); }
    const std::optional<std::string>& AppId() const { return appId; }

    LiveOpsEnvironment environment = LiveOpsEnvironment::Production;
    std::optional<std::string> appId;
    LiveOpsEnvironmentSettings productionSettings;
    LiveOpsEnvironmentSettings stagingSettings;
    LiveOpsEnvironmentSettings developmentSettings;

    static const engine::JsonFieldTable<LiveOpsConfig>& JsonFields();
};

}  // namespace bfn::liveops
