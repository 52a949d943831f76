/*
 * Looks up a unit's extra settings as raw JSON, which IAdUnitSettings::Get converts to the wanted
 * type; nullopt for a missing key makes Get return the caller's default.
 */
#include "sdk/ads/core/slots/ad_unit_settings.h"

namespace bfn {

std::optional<engine::Json> CustomAdUnitSettings::GetRaw(const std::string& key) const {
    const auto it = adUnitData.AdUnit.customData.find(key);
    if (it == adUnitData.AdUnit.customData.end()) return std::nullopt;
    return *it;
}

std::optional<engine::Json> AdUnitSettings::GetRaw(const std::string& key) const {
    if (!customSettings || !customSettings->is_object()) return std::nullopt;
    const auto it = customSettings->find(key);
    if (it == customSettings->end()) return std::nullopt;
    return *it;
}

}  // namespace bfn
