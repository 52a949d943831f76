#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"

namespace bfn {

// The build's attribution settings, packaged as the data asset
// "AdjustConfig" (members "ios_app_token", "android_app_token",
// "facebook_app_id", "is_sandbox_enabled", "is_verbose_logs_enabled"). App
// tokens belong to each build's asset; the app holds none of its own.
class AdjustConfig {
public:
    // The build's asset, or none when it packages none or it cannot be read.
    static std::shared_ptr<AdjustConfig> LoadFromResources();

    // The Android token: this platform is not iOS.
    const std::optional<std::string>& AppToken() const { return _androidAppToken; }
    const std::optional<std::string>& IosAppToken() const { return _iosAppToken; }
    const std::optional<std::string>& AndroidAppToken() const { return _androidAppToken; }
    const std::optional<std::string>& FacebookAppId() const { return _facebookAppId; }
    bool IsSandboxEnabled() const { return _isSandboxEnabled; }
    bool IsVerboseLogsEnabled() const { return _isVerboseLogsEnabled; }

    static const engine::JsonFieldTable<AdjustConfig>& JsonFields();

private:
    std::optional<std::string> _iosAppToken;
    std::optional<std::string> _androidAppToken;
    std::optional<std::string> _facebookAppId;
    bool _isSandboxEnabled = false;
    bool _isVerboseLogsEnabled = false;
};

}  // namespace bfn
