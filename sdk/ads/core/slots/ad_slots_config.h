#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/json.h"
#include "sdk/ads/core/selection/cpm_floor_settings.h"
#include "sdk/core/validation/validatable.h"

namespace bfn {

// Which network and ad unit a waterfall entry names. Keys beyond the four
// known ones are kept in customData for the providers.
struct AdUnitData {
    std::string Mediation;
    std::string IosAdUnitId;
    std::string AndroidAdUnitId;
    std::string Tag;
    engine::Json customData = engine::EmptyJsonObject();

    // The id of the platform the app runs as.
    const std::string& AdUnitId() const;

    // The stored value as T, or the default when the key is missing or its
    // value is not a T.
    template <typename T>
    T GetCustomData(const std::string& key, T defaultValue) const {
        const auto it = customData.find(key);
        if (it == customData.end()) return defaultValue;
        try {
            T value{};
            engine::JsonCodec<T>::Read(*it, value);
            return value;
        } catch (const std::exception&) {
            return defaultValue;
        }
    }
};

// A slot's back-off, in seconds.
struct RefreshSettings {
    float Period = 20.0f;
    float PeriodIncrementValue = 0.0f;
    float PeriodMaxValue = 20.0f;
    static const engine::JsonFieldTable<RefreshSettings>& JsonFields();
};

// One waterfall entry.
struct AdUnitDataExtended {
    bfn::AdUnitData AdUnit;
    // Failed requests after which the unit is skipped; -1 for no limit.
    std::int32_t RequestLimitCount = -1;
    float RankingMultiplier = 1.0f;
    CpmFloorSettings CpmFloor;
    static const engine::JsonFieldTable<AdUnitDataExtended>& JsonFields();
};

// One slot: its parent (none for a root slot), its waterfall and back-off.
struct AdSlotLayoutData {
    std::optional<std::string> Parent;
    std::vector<AdUnitDataExtended> AdUnits;
    std::optional<RefreshSettings> PeriodRefreshSettings;
    static const engine::JsonFieldTable<AdSlotLayoutData>& JsonFields();
};

// The slots of one ad kind, in the order they are built.
struct AdSlotsConfig : IValidatable {
    nlohmann::ordered_map<std::string, AdSlotLayoutData> AdSlots;

    // Every error behind "AdSlotsConfig: ".
    void Validate(ValidationResult& result) const override;
    // The slot of that name, or none.
    const AdSlotLayoutData* Find(const std::string& name) const;

    static const engine::JsonFieldTable<AdSlotsConfig>& JsonFields();
};

// No rules of its own: a hook for hosts.
class AdSlotsConfigValidator final : public IValidator<AdSlotsConfig> {
public:
    void Validate(const AdSlotsConfig& /*instance*/, ValidationResult& /*result*/) const override {}
};

// Ad unit ids in two slots and parents that name no slot.
class AdSlotsConfigValidatorInternal final : public IValidator<AdSlotsConfig> {
public:
    void Validate(const AdSlotsConfig& instance, ValidationResult& result) const override;
};

}  // namespace bfn

template <>
struct engine::JsonCodec<bfn::AdUnitData> {
    static engine::Json Write(const bfn::AdUnitData& value, engine::JsonWriteContext& ctx);
    static void Read(const engine::Json& json, bfn::AdUnitData& value);
};
