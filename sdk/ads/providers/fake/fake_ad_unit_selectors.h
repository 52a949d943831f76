#pragma once

#include <memory>

#include "sdk/ads/core/selection/ad_unit_selector.h"

namespace bfn {

class FakeAdProvider;

// Puts the fake interstitial first in every interstitial selection while
// fake ads are allowed and enabled; when it is not loaded and the
// configuration lets a rewarded ad stand in, the loaded fake rewarded ad
// goes first instead, as a swap for want of fill. Otherwise the wrapped
// selection is left as it is.
class FakeAdInterstitialAdUnitSelector final : public IAdUnitSelector {
public:
    FakeAdInterstitialAdUnitSelector(FakeAdProvider& fakeAdProvider, std::unique_ptr<IAdUnitSelector> selector)
        : fakeAdProvider(fakeAdProvider), selector(std::move(selector)) {}
    const AdUnitList& Select(const AdsPayload& customAnalyticsParams) override;

private:
    FakeAdProvider& fakeAdProvider;
    std::unique_ptr<IAdUnitSelector> selector;
    AdUnitList result;
};

// The mirror of the interstitial one, for rewarded selections.
class FakeAdRewardedVideoAdUnitSelector final : public IAdUnitSelector {
public:
    FakeAdRewardedVideoAdUnitSelector(FakeAdProvider& fakeAdProvider, std::unique_ptr<IAdUnitSelector> selector)
        : fakeAdProvider(fakeAdProvider), selector(std::move(selector)) {}
    const AdUnitList& Select(const AdsPayload& customAnalyticsParams) override;

private:
    FakeAdProvider& fakeAdProvider;
    std::unique_ptr<IAdUnitSelector> selector;
    AdUnitList result;
};

}  // namespace bfn
