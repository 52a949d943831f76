#pragma once

#include <memory>
#include <utility>

#include "sdk/ads/core/selection/ad_unit_selector.h"

namespace bfn {

class FakeAdProvider;

// What both fake selectors are: a wrapper of the selection the manager
// would make, which puts a fake unit in front while fake ads are allowed
// and enabled, and otherwise leaves the wrapped selection as it is.
class FakeAdUnitSelector : public IAdUnitSelector {
public:
    FakeAdUnitSelector(FakeAdProvider& fakeAdProvider, std::unique_ptr<IAdUnitSelector> selector)
        : fakeAdProvider(fakeAdProvider), selector(std::move(selector)) {}

protected:
    // The wrapped selection, then the own fake unit in front when it is
    // loaded, else the other kind's loaded one when a swap is allowed.
    const AdUnitList& SelectWithFake(const std::shared_ptr<IAdUnit>& own, const std::shared_ptr<IAdUnit>& other,
                                     bool swapAllowed, const AdsPayload& customAnalyticsParams);

    FakeAdProvider& fakeAdProvider;

private:
    std::unique_ptr<IAdUnitSelector> selector;
    AdUnitList result;
};

// Puts the fake interstitial first in every interstitial selection; when it
// is not loaded and the configuration lets a rewarded ad stand in, the
// loaded fake rewarded ad goes first instead, as a swap for want of fill.
class FakeAdInterstitialAdUnitSelector final : public FakeAdUnitSelector {
public:
    using FakeAdUnitSelector::FakeAdUnitSelector;
    const AdUnitList& Select(const AdsPayload& customAnalyticsParams) override;
};

// The mirror of the interstitial one, for rewarded selections.
class FakeAdRewardedVideoAdUnitSelector final : public FakeAdUnitSelector {
public:
    using FakeAdUnitSelector::FakeAdUnitSelector;
    const AdUnitList& Select(const AdsPayload& customAnalyticsParams) override;
};

}  // namespace bfn
