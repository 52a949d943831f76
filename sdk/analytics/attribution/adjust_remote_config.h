#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"
#include "sdk/analytics/attribution/adjust_constants.h"
#include "sdk/core/remote_config/remote_config_registry.h"
#include "sdk/core/validation/validatable.h"

namespace bfn {

// Which analytics events reach the attribution service, and under which of
// its event tokens: "configs.adjust_config" with "ios_token_remap" and
// "android_token_remap", each a map from event name to token. Checked by
// AdjustRemoteConfigValidator when remote configuration validates.
class AdjustRemoteConfig final : public IValidatable {
public:
    using TokenRemap = std::map<std::string, std::string>;

    const std::optional<TokenRemap>& IosTokenRemap() const { return _iosTokenRemap; }
    const std::optional<TokenRemap>& AndroidTokenRemap() const { return _androidTokenRemap; }
    // The map this platform reads: the Android one, as it is not iOS.
    const std::optional<TokenRemap>& PlatformTokenRemap() const { return _androidTokenRemap; }

    void Validate(ValidationResult& result) const override;

    static const engine::JsonFieldTable<AdjustRemoteConfig>& JsonFields();

private:
    std::optional<TokenRemap> _iosTokenRemap;
    std::optional<TokenRemap> _androidTokenRemap;
};

// A missing or empty Android map is an error.
class AdjustRemoteConfigValidator final : public IValidator<AdjustRemoteConfig> {
public:
    void Validate(const AdjustRemoteConfig& instance, ValidationResult& result) const override;
};

struct AdjustRemoteConfigRegistrar {
    // Before remote configuration first reads its documents. Not required.
    static void RegisterRemoteConfig() {
        RemoteConfigRegistry::Register<AdjustRemoteConfig>(AdjustConstants::RemoteConfigKey, false);
    }
};

// The tracking-consent wait at the top level of the remote-configuration
// document ("appsflyer_att_timeout"). Registered so the document may carry
// it; nothing reads it.
class AttributionConfig final {
public:
    static constexpr const char* Key = "";

    int AttConsentTimeout() const { return _attConsentTimeout; }

    static const engine::JsonFieldTable<AttributionConfig>& JsonFields();

private:
    int _attConsentTimeout = 0;
};

struct AttributionConfigRegistrar {
    // Before remote configuration first reads its documents. Not required.
    static void RegisterRemoteConfig() { RemoteConfigRegistry::Register<AttributionConfig>(AttributionConfig::Key, false); }
};

}  // namespace bfn
