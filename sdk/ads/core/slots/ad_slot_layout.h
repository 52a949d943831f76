#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/core/slots/ad_slots_config.h"
#include "sdk/ads/core/units/ad_unit.h"

namespace bfn {

class AdManager;

using AdUnitList = std::vector<std::shared_ptr<IAdUnit>>;

// Where a slot's unit list comes from.
class IAdSlotLayout {
public:
    virtual ~IAdSlotLayout() = default;
    virtual const AdUnitList& AdUnits() const = 0;
    virtual void Reload() = 0;
};

// A layout built from a server-configured slot entry. A reload rebuilds the
// units only when the entries name other units (count, mediation or id at
// any position); otherwise the units stay, with their loaded ads, and take
// the entries' new limits, multipliers and floors.
class CustomAdSlotLayout : public IAdSlotLayout {
public:
    CustomAdSlotLayout(std::string slotName, AdManager& adManager)
        : slotName(std::move(slotName)), adManager(adManager) {}

    const AdUnitList& AdUnits() const override { return units; }
    void Reload() override;

    virtual std::shared_ptr<IAdUnit> GetAdUnit(const std::string& mediation, const std::string& adUnitId,
                                               const std::string& tag, std::shared_ptr<IAdUnitSettings> settings) = 0;
    // The slot's entry in the current configuration, or none.
    virtual std::optional<AdSlotLayoutData> GetAdSlotLayoutData() = 0;

    const std::string& SlotName() const { return slotName; }

protected:
    std::string slotName;
    AdManager& adManager;

private:
    bool NeedsRebuild(const AdSlotLayoutData& data) const;
    void Rebuild(const AdSlotLayoutData& data);
    void RefreshSettings(const AdSlotLayoutData& data);

    AdUnitList units;
    // The units the last rebuild destroyed, kept until the next one: a
    // rebuild may run inside one of their own event handlers.
    AdUnitList retired;
    // The entry each unit was built from; entries without a unit are skipped.
    std::vector<std::size_t> entryOfUnit;
};

// The slot of that name in the configuration's "interstitial_adslots".
class InterstitialAdSlotLayout final : public CustomAdSlotLayout {
public:
    using CustomAdSlotLayout::CustomAdSlotLayout;
    std::shared_ptr<IAdUnit> GetAdUnit(const std::string& mediation, const std::string& adUnitId, const std::string& tag,
                                       std::shared_ptr<IAdUnitSettings> settings) override;
    std::optional<AdSlotLayoutData> GetAdSlotLayoutData() override;
};

// The slot of that name in the configuration's "rewarded_video_adslots".
class RewardedAdSlotLayout final : public CustomAdSlotLayout {
public:
    using CustomAdSlotLayout::CustomAdSlotLayout;
    std::shared_ptr<IAdUnit> GetAdUnit(const std::string& mediation, const std::string& adUnitId, const std::string& tag,
                                       std::shared_ptr<IAdUnitSettings> settings) override;
    std::optional<AdSlotLayoutData> GetAdSlotLayoutData() override;
};

// A unit list a provider owns, with the provider's own reload.
class ProxyAdSlotLayout final : public IAdSlotLayout {
public:
    explicit ProxyAdSlotLayout(std::shared_ptr<const AdUnitList> adUnits, std::function<void()> reload = nullptr)
        : adUnits(std::move(adUnits)), reload(std::move(reload)) {}

    const AdUnitList& AdUnits() const override { return adUnits ? *adUnits : empty; }
    void Reload() override {
        if (reload) reload();
    }

private:
    std::shared_ptr<const AdUnitList> adUnits;
    std::function<void()> reload;
    AdUnitList empty;
};

}  // namespace bfn
