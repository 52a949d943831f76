/*
 * Ties the remote token maps and the consent wait to their JSON members, and lets a token map
 * check itself through its validator.
 */
#include "sdk/analytics/attribution/adjust_remote_config.h"

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

void AdjustRemoteConfig::Validate(ValidationResult& result) const { AdjustRemoteConfigValidator().Validate(*this, result); }

const engine::JsonFieldTable<AdjustRemoteConfig>& AdjustRemoteConfig::JsonFields() {
    static const auto table = engine::MakeJsonFields<AdjustRemoteConfig>(
        BFN_JSON_FIELD(AdjustRemoteConfig, _iosTokenRemap), BFN_JSON_FIELD(AdjustRemoteConfig, _androidTokenRemap));
    return table;
}

void AdjustRemoteConfigValidator::Validate(const AdjustRemoteConfig& instance, ValidationResult& result) const {
    // An absent map and a map with no entries give the same error. The absent case has to be
    // tested first, since an empty optional must not be dereferenced.
    const auto& remap = instance.AndroidTokenRemap();
    if (!remap || remap->empty()) result.AddError("AndroidTokenRemap is null or empty");
}

const engine::JsonFieldTable<AttributionConfig>& AttributionConfig::JsonFields() {
    // The JSON name is spelled out because it does not follow from the field's name.
    static const auto table = engine::MakeJsonFields<AttributionConfig>(
        engine::JsonField("appsflyer_att_timeout", &AttributionConfig::_attConsentTimeout));
    return table;
}

}  // namespace bfn
