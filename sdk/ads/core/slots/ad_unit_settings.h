#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/json.h"
#include "sdk/ads/core/slots/ad_slots_config.h"

namespace bfn {

// How a unit's requests are set up: its id, its request limit, its ranking
// multiplier and the provider-specific extras.
class IAdUnitSettings {
public:
    virtual ~IAdUnitSettings() = default;
    virtual std::string AdUnitId() const = 0;
    virtual std::int32_t RequestCountLimit() const = 0;
    virtual double RevenueMultiplier() const = 0;

    // The extra setting of that key as T, or the default when it is missing
    // or cannot be read as a T.
    template <typename T>
    T Get(const std::string& key, T defaultValue) const {
        const std::optional<engine::Json> raw = GetRaw(key);
        if (!raw) return defaultValue;
        try {
            T value{};
            engine::JsonCodec<T>::Read(*raw, value);
            return value;
        } catch (const std::exception&) {
            return defaultValue;
        }
    }

protected:
    virtual std::optional<engine::Json> GetRaw(const std::string& key) const = 0;
};

// The settings of a unit built from a server-configured slot entry.
class CustomAdUnitSettings final : public IAdUnitSettings {
public:
    explicit CustomAdUnitSettings(AdUnitDataExtended adUnitData) : adUnitData(std::move(adUnitData)) {}

    const AdUnitDataExtended& AdUnitData() const { return adUnitData; }
    void SetAdUnitData(AdUnitDataExtended data) { adUnitData = std::move(data); }

    std::string AdUnitId() const override { return adUnitData.AdUnit.AdUnitId(); }
    std::int32_t RequestCountLimit() const override { return adUnitData.RequestLimitCount; }
    double RevenueMultiplier() const override { return static_cast<double>(adUnitData.RankingMultiplier); }

protected:
    std::optional<engine::Json> GetRaw(const std::string& key) const override;

private:
    AdUnitDataExtended adUnitData;
};

// The settings of a unit a provider makes itself.
class AdUnitSettings final : public IAdUnitSettings {
public:
    explicit AdUnitSettings(std::function<std::string()> adUnitId,
                            std::function<std::int32_t()> requestCountLimit = nullptr,
                            std::optional<engine::Json> customSettings = std::nullopt)
        : adUnitIdFunc(std::move(adUnitId)),
          requestCountLimitFunc(std::move(requestCountLimit)),
          customSettings(std::move(customSettings)) {}

    std::string AdUnitId() const override { return adUnitIdFunc ? adUnitIdFunc() : std::string(); }
    std::int32_t RequestCountLimit() const override {
        return requestCountLimitFunc ? requestCountLimitFunc() : requestCountLimit;
    }
    double RevenueMultiplier() const override { return revenueMultiplier; }
    void SetRequestCountLimit(std::int32_t limit) { requestCountLimit = limit; }
    void SetRevenueMultiplier(double multiplier) { revenueMultiplier = multiplier; }

protected:
    std::optional<engine::Json> GetRaw(const std::string& key) const override;

private:
    std::function<std::string()> adUnitIdFunc;
    std::function<std::int32_t()> requestCountLimitFunc;
    std::int32_t requestCountLimit = -1;
    double revenueMultiplier = 1.0;
    std::optional<engine::Json> customSettings;
};

}  // namespace bfn
