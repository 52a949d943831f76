/*
 * Reads the packaged haptics settings over a set of defaults. Each member is checked on its own,
 * so one bad value does not discard the others.
 */
#include "sdk/engagement/haptics/haptic_feedback_config.h"

#include "engine/json/json.h"

#include "engine/resources/resources.h"

namespace bfn {

namespace {

// A missing or non-array member gives an empty list, and items that are not strings are dropped:
// ["a", 3, "b"] yields a and b.
std::vector<std::string> Strings(const nlohmann::ordered_json& json, const char* key) {
    std::vector<std::string> values;
    const auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return values;
    for (const auto& item : *it)
        if (item.is_string()) values.push_back(item.get<std::string>());
    return values;
}

// Both bounds are inclusive; an out-of-range number leaves value untouched rather than being
// clamped.
void ReadFloat(const nlohmann::ordered_json& json, const char* key, float low, float high, float& value) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_number()) return;
    const float read = it->get<float>();
    if (read >= low && read <= high) value = read;
}

}  // namespace

HapticFeedbackConfig HapticFeedbackConfigProvider::GetHapticFeedbackConfig() {
    HapticFeedbackConfig config;
    const auto json = engine::Resources::LoadJson(ResourceName);
    if (!json || !json->is_object()) return config;
    config.excludedManufacturers = Strings(*json, "excludedManufacturers");
    config.trustedDevices = Strings(*json, "trustedDevices");
    if (const auto it = json->find("fallback"); it != json->end() && it->is_number_integer()) {
        const auto fallback = it->get<std::int64_t>();
        // The range is tested at 64 bits, before the cast: 4294967297 would otherwise narrow to 1
        // and pass for ShortBuzz.
        if (fallback >= 0 && fallback <= 2) config.fallback = static_cast<HapticFeedbackConfig::Fallback>(fallback);
    }
    ReadFloat(*json, "minPhase", 0.0f, 1.0f, config.minPhase);
    ReadFloat(*json, "frequency", 130.0f, 180.0f, config.frequency);
    if (const auto it = json->find("muted"); it != json->end() && it->is_boolean()) config.muted = it->get<bool>();
    return config;
}

}  // namespace bfn
