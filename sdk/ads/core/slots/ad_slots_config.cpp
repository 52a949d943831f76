/*
 * Reads, writes and checks the configuration of ad slots. Most structs only need a table of JSON
 * keys, but AdUnitData has its own codec because it must carry unknown keys along in customData.
 * Validation runs over the finished structure and gathers its errors in the result, so one pass
 * can report several problems.
 */
#include "sdk/ads/core/slots/ad_slots_config.h"

#include <map>

#include "sdk/ads/core/slots/platform_helper.h"

namespace bfn {

using engine::JsonField;
using engine::MakeJsonFields;

namespace {

// Must match the keys that the codec below reads and writes. A key handled there but absent here
// would also land in customData.
constexpr const char* KnownUnitKeys[] = {"mediation", "ios_adunit_id", "android_adunit_id", "tag"};

bool IsKnownUnitKey(const std::string& key) {
    for (const char* known : KnownUnitKeys)
        if (key == known) return true;
    return false;
}

}  // namespace

const std::string& AdUnitData::AdUnitId() const { return PlatformHelper::GetId(IosAdUnitId, AndroidAdUnitId); }

const engine::JsonFieldTable<RefreshSettings>& RefreshSettings::JsonFields() {
    using T = RefreshSettings;
    static const auto table = MakeJsonFields<T>(JsonField("period", &T::Period),
                                                JsonField("period_increment_value", &T::PeriodIncrementValue),
                                                JsonField("period_max_value", &T::PeriodMaxValue));
    return table;
}

const engine::JsonFieldTable<AdUnitDataExtended>& AdUnitDataExtended::JsonFields() {
    using T = AdUnitDataExtended;
    static const auto table = MakeJsonFields<T>(
        JsonField("adunit", &T::AdUnit), JsonField("request_count_limit", &T::RequestLimitCount),
        JsonField("ranking_multiplier", &T::RankingMultiplier), JsonField("cpm_floor", &T::CpmFloor));
    return table;
}

const engine::JsonFieldTable<AdSlotLayoutData>& AdSlotLayoutData::JsonFields() {
    using T = AdSlotLayoutData;
    static const auto table =
        MakeJsonFields<T>(JsonField("parent", &T::Parent), JsonField("adunits", &T::AdUnits),
                          JsonField("refresh_settings", &T::PeriodRefreshSettings));
    return table;
}

const engine::JsonFieldTable<AdSlotsConfig>& AdSlotsConfig::JsonFields() {
    static const auto table = MakeJsonFields<AdSlotsConfig>(JsonField("adslots", &AdSlotsConfig::AdSlots));
    return table;
}

const AdSlotLayoutData* AdSlotsConfig::Find(const std::string& name) const {
    // An ordered_map stores its entries in a vector: the search is linear, and the returned
    // pointer does not survive adding or removing slots.
    const auto it = AdSlots.find(name);
    return it == AdSlots.end() ? nullptr : &it->second;
}

void AdSlotsConfig::Validate(ValidationResult& result) const {
    const std::string outer = result.Prefix;
    // Nests the prefix, so an outer "Ads" becomes "Ads.AdSlotsConfig". The old prefix is put back
    // at the end, or errors added later by the caller would carry this one.
    result.Prefix = outer.empty() ? "AdSlotsConfig" : outer + ".AdSlotsConfig";
    AdSlotsConfigValidator().Validate(*this, result);
    AdSlotsConfigValidatorInternal().Validate(*this, result);
    result.Prefix = outer;
}

void AdSlotsConfigValidatorInternal::Validate(const AdSlotsConfig& instance, ValidationResult& result) const {
    std::map<std::string, std::string> slotOfUnit;
    for (const auto& [slotName, slot] : instance.AdSlots) {
        for (const AdUnitDataExtended& entry : slot.AdUnits) {
            // This is the id for the running platform, so duplicates among the other platform's
            // ids are not reported here.
            const std::string& id = entry.AdUnit.AdUnitId();
            // Entries with no id for this platform would otherwise all count as duplicates of one
            // another.
            if (id.empty()) continue;
            // emplace keeps the first slot seen: for an id in slots a, b and c, the errors name b
            // with a, then c with a.
            const auto [it, added] = slotOfUnit.emplace(id, slotName);
            if (!added)
                result.AddError("Adunit \"" + id + "\" is added to two adslots: \"" + slotName + "\" and \"" +
                                it->second + "\"");
        }
    }
    for (const auto& [slotName, slot] : instance.AdSlots) {
        // Find searches the whole configuration, so a parent may be listed after its child. An
        // empty parent is accepted like a missing one.
        if (slot.Parent && !slot.Parent->empty() && !instance.Find(*slot.Parent))
            result.AddError("Adslot \"" + slotName + "\" has invalid parent \"" + *slot.Parent + "\"");
    }
}

}  // namespace bfn

engine::Json engine::JsonCodec<bfn::AdUnitData>::Write(const bfn::AdUnitData& value, engine::JsonWriteContext& ctx) {
    engine::Json object = engine::EmptyJsonObject();
    object["mediation"] = JsonCodec<std::string>::Write(value.Mediation, ctx);
    object["ios_adunit_id"] = JsonCodec<std::string>::Write(value.IosAdUnitId, ctx);
    object["android_adunit_id"] = JsonCodec<std::string>::Write(value.AndroidAdUnitId, ctx);
    object["tag"] = JsonCodec<std::string>::Write(value.Tag, ctx);
    // Custom keys are written last and would replace a known key of the same name; Read prevents
    // that by keeping known keys out of customData. Anything but an object adds nothing.
    if (value.customData.is_object())
        for (const auto& [key, item] : value.customData.items()) object[key] = item;
    return object;
}

void engine::JsonCodec<bfn::AdUnitData>::Read(const engine::Json& json, bfn::AdUnitData& value) {
    if (!json.is_object()) json_detail::Mismatch("an object", json);
    const auto readText = [&](const char* key, std::string& into) {
        const auto it = json.find(key);
        // A missing or null key leaves the member's current value in place.
        if (it == json.end() || it->is_null()) return;
        try {
            JsonCodec<std::string>::Read(*it, into);
        } catch (const JsonError& e) {
            // Adds the key to the error, so that the message can tell which member had the wrong
            // type.
            throw e.InMember(key);
        }
    };
    readText("mediation", value.Mediation);
    readText("ios_adunit_id", value.IosAdUnitId);
    readText("android_adunit_id", value.AndroidAdUnitId);
    readText("tag", value.Tag);
    // Starts from an empty object so that reading into a used value drops its old extras.
    value.customData = engine::EmptyJsonObject();
    // From {"mediation": "m", "tag": "t", "zone": 5}, only "zone" is kept in customData.
    for (const auto& [key, item] : json.items())
        if (!bfn::IsKnownUnitKey(key)) value.customData[key] = item;
}
