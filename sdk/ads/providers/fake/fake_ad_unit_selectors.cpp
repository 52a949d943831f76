/*
 * Puts a loaded fake ad unit ahead of whatever a wrapped selector chose. Each Select hands
 * SelectWithFake the fake unit of its own kind, the other kind's unit and the config flag that
 * allows a swap. The returned reference is to a member list that the next call overwrites.
 */
#include "sdk/ads/providers/fake/fake_ad_unit_selectors.h"

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/ads/providers/fake/fake_ad_provider.h"

namespace bfn {

namespace {

bool Loaded(const std::shared_ptr<IAdUnit>& unit) { return unit && unit->IsLoaded(); }

}  // namespace

const AdUnitList& FakeAdUnitSelector::SelectWithFake(const std::shared_ptr<IAdUnit>& own,
                                                     const std::shared_ptr<IAdUnit>& other, bool swapAllowed,
                                                     const AdsPayload& params) {
    // Runs before the fake check because it refills the list, and because the branches below
    // adjust the swap reason it may have left in params.
    result = selector->Select(params);
    if (!fakeAdProvider.IsAllowed() || !fakeAdProvider.IsEnabled()) return result;
    if (Loaded(own)) {
        // The wrapped selection may have named a swap for the unit it put
        // first; that unit is no longer the one shown.
        if (params) params->Remove("swap_reason");
        result.insert(result.begin(), own);
    } else if (swapAllowed && Loaded(other)) {
        // With a wrapped result of [a, b] the list becomes [other, a, b], so the real units stay
        // as fallbacks.
        if (params) params->Set("swap_reason", "no_fill");
        result.insert(result.begin(), other);
    }
    return result;
}

const AdUnitList& FakeAdInterstitialAdUnitSelector::Select(const AdsPayload& customAnalyticsParams) {
    // A missing config counts as no permission to swap.
    const auto config = fakeAdProvider.AdsConfig();
    return SelectWithFake(fakeAdProvider.InterstitialUnit(), fakeAdProvider.RewardedVideoUnit(),
                          config && config->EnableRewardedInsteadInterstitial, customAnalyticsParams);
}

const AdUnitList& FakeAdRewardedVideoAdUnitSelector::Select(const AdsPayload& customAnalyticsParams) {
    const auto config = fakeAdProvider.AdsConfig();
    return SelectWithFake(fakeAdProvider.RewardedVideoUnit(), fakeAdProvider.InterstitialUnit(),
                          config && config->EnableInterstitialInsteadRewarded, customAnalyticsParams);
}

}  // namespace bfn
