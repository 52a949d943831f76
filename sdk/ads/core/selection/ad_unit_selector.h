#pragma once

#include <memory>
#include <vector>

#include "sdk/ads/core/analytics_helper.h"
#include "sdk/ads/core/slots/ad_slot_loader.h"

namespace bfn {

class AdManager;

using AdSlotLoaderList = std::vector<std::shared_ptr<IAdSlotLoader>>;

// Ranks the units of one ad kind for a show: loaded units first, then by
// ranking revenue, ties in slot order.
class IAdUnitSelector {
public:
    virtual ~IAdUnitSelector() = default;
    // `customAnalyticsParams` may be none; a swap to the other kind sets its
    // "swap_reason".
    virtual const AdUnitList& Select(const AdsPayload& customAnalyticsParams) = 0;
};

struct AdUnitSelectorHelper {
    // Every unit of each slot's current list, slot by slot.
    static void CollectAdUnits(const AdSlotLoaderList& slots, AdUnitList& result);
    // The loaded unit of highest ranking revenue (the first on ties), else
    // the first configured unit, else the first unit; none for no units.
    static std::shared_ptr<IAdUnit> SelectAdUnitWithMaximumRevenue(const AdUnitList& units);
    static std::shared_ptr<IAdUnit> SelectAdUnitWithMaximumRevenue(const AdSlotLoaderList& slots);
    // Loaded first, then revenue high to low; stable.
    static void Order(AdUnitList& units);
};

class InterstitialAdUnitSelector final : public IAdUnitSelector {
public:
    explicit InterstitialAdUnitSelector(AdManager& adManager) : adManager(adManager) { result.reserve(10); }
    const AdUnitList& Select(const AdsPayload& customAnalyticsParams) override;

private:
    AdManager& adManager;
    AdUnitList result;
};

class RewardedVideoAdUnitSelector final : public IAdUnitSelector {
public:
    explicit RewardedVideoAdUnitSelector(AdManager& adManager) : adManager(adManager) { result.reserve(10); }
    const AdUnitList& Select(const AdsPayload& customAnalyticsParams) override;

private:
    AdManager& adManager;
    AdUnitList result;
};

}  // namespace bfn
