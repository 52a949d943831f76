/*
 * Builds a ranked list of ad units for a show. Each selector hands its own kind's slots, the other
 * kind's slots and a swap flag to SelectInto, which collects and orders them into the selector's
 * own list. Callers get a reference to that list, and the next Select on the same selector
 * overwrites it.
 */
#include "sdk/ads/core/selection/ad_unit_selector.h"

#include <algorithm>

#include "sdk/ads/core/ad_manager.h"

namespace bfn {

void AdUnitSelectorHelper::CollectAdUnits(const AdSlotLoaderList& slots, AdUnitList& result) {
    for (const auto& slot : slots) {
        // Slots without a layout are skipped, but the units themselves are not checked: the
        // ranking below dereferences each one, so lists must hold no null units.
        if (!slot || !slot->AdSlotLayout()) continue;
        const AdUnitList& units = slot->AdSlotLayout()->AdUnits();
        result.insert(result.end(), units.begin(), units.end());
    }
}

std::shared_ptr<IAdUnit> AdUnitSelectorHelper::SelectAdUnitWithMaximumRevenue(const AdUnitList& units) {
    std::shared_ptr<IAdUnit> best;
    for (const auto& unit : units)
        if (unit->IsLoaded() && (!best || unit->RankingRevenue() > best->RankingRevenue())) best = unit;
    if (best) return best;
    for (const auto& unit : units)
        if (unit->IsConfigured()) return unit;
    return units.empty() ? nullptr : units.front();
}

std::shared_ptr<IAdUnit> AdUnitSelectorHelper::SelectAdUnitWithMaximumRevenue(const AdSlotLoaderList& slots) {
    AdUnitList units;
    CollectAdUnits(slots, units);
    return SelectAdUnitWithMaximumRevenue(units);
}

void AdUnitSelectorHelper::Order(AdUnitList& units) {
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
        // Load state decides before revenue, so an unloaded unit worth 9 still ranks behind a
        // loaded one worth 1.
        if (a->IsLoaded() != b->IsLoaded()) return a->IsLoaded();
        return a->RankingRevenue() > b->RankingRevenue();
    });
}

namespace {

// The shared steps of both selectors: own kind first, the other kind
// appended when the configuration allows a swap.
void SelectInto(AdUnitList& result, const AdSlotLoaderList& own, const AdSlotLoaderList& other, bool swapEnabled,
                const char* otherType, const AdsPayload& params) {
    result.clear();
    AdUnitSelectorHelper::CollectAdUnits(own, result);
    AdUnitSelectorHelper::Order(result);
    // Must be taken before the other kind is mixed in, since afterwards the front may belong to
    // either kind.
    const bool ownLoaded = !result.empty() && result.front()->IsLoaded();
    if (!swapEnabled) return;
    AdUnitSelectorHelper::CollectAdUnits(other, result);
    // Own units were added first and the sort is stable, so on equal load state and revenue the
    // own kind stays ahead.
    AdUnitSelectorHelper::Order(result);
    // Own loaded at 2 against other loaded at 3 gives "cpm"; no own unit loaded gives "no_fill".
    // When the own kind leads, the params are left untouched.
    if (!result.empty() && result.front()->AnalyticsType() == otherType && params)
        params->Set("swap_reason", ownLoaded ? "cpm" : "no_fill");
}

}  // namespace

const AdUnitList& InterstitialAdUnitSelector::Select(const AdsPayload& customAnalyticsParams) {
    // Without a configuration the swap is off and only the own kind is ranked.
    const auto config = adManager.Config();
    SelectInto(result, adManager.InterstitialAdSlotLoaders(), adManager.RewardedVideoAdSlotLoaders(),
               config && config->EnableRewardedInsteadInterstitial, "rewarded", customAnalyticsParams);
    return result;
}

const AdUnitList& RewardedVideoAdUnitSelector::Select(const AdsPayload& customAnalyticsParams) {
    const auto config = adManager.Config();
    SelectInto(result, adManager.RewardedVideoAdSlotLoaders(), adManager.InterstitialAdSlotLoaders(),
               config && config->EnableInterstitialInsteadRewarded, "interstitial", customAnalyticsParams);
    return result;
}

}  // namespace bfn
