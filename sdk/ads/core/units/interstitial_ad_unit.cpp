/*
 * Binds the shared full-screen unit to the interstitial and the rewarded side of a provider. Each
 * constructor picks a kind and attaches the matching group of provider events, and the steps
 * forward to the provider's calls for that kind. Results of loading come back through those
 * events, while the result of a show comes through a callback adapted here. Ranking revenue is
 * worked out on demand from the current ad info, so it changes as ads load, expire or close.
 */
#include "sdk/ads/core/units/interstitial_ad_unit.h"

#include "engine/text/invariant_text.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/ads/core/analytic_events.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"

namespace bfn {

namespace {

// A function static gives one object that lasts to the end of the program, which the units need
// because they keep only a reference to it.
const FullScreenAdUnit::Kind& InterstitialKind() {
    static const FullScreenAdUnit::Kind kind{"int",
                                             "interstitial",
                                             "interstitial",
                                             AnalyticEvents::AdRequestInterstitial,
                                             AnalyticEvents::AdRequestSuccessInterstitial,
                                             AnalyticEvents::AdRequestFailedToLoadInterstitial,
                                             AnalyticEvents::AdExpiredInterstitial,
                                             true,
                                             &AdStats::InterstitialRequestCount};
    return kind;
}

// Differs from the interstitial kind in more than its texts: failures are reported without an
// auction id, and requests go to a separate counter.
const FullScreenAdUnit::Kind& RewardedKind() {
    static const FullScreenAdUnit::Kind kind{"rv",
                                             "rewarded",
                                             "rewarded video",
                                             AnalyticEvents::AdRequestRewarded,
                                             AnalyticEvents::AdRequestSuccessRewarded,
                                             AnalyticEvents::AdRequestFailedToLoadRewarded,
                                             AnalyticEvents::AdExpiredRewarded,
                                             false,
                                             &AdStats::RewardedRequestCount};
    return kind;
}

// Null settings give 1, which leaves the revenue unchanged in the ranking.
double Multiplier(const std::shared_ptr<IAdUnitSettings>& settings) {
    return settings ? settings->RevenueMultiplier() : 1.0;
}

}  // namespace

InterstitialAdUnit::InterstitialAdUnit(AdProvider& adProvider, AnalyticsHelper& analyticsHelper, AdStats& stats,
                                       std::string tag, std::shared_ptr<IAdUnitSettings> settings,
                                       PublisherSignals* publisherSignals)
    : FullScreenAdUnit(InterstitialKind(), adProvider, analyticsHelper, stats, std::move(tag), std::move(settings),
                       publisherSignals) {
    // The order must follow Attach's parameters: loaded, failed to load, expired, shown, clicked,
    // hidden, failed to display. Loaded, shown, clicked and hidden share one event type there, so
    // a swap would compile and send events to the wrong handler.
    Attach(adProvider.InterstitialAdLoaded, adProvider.InterstitialAdFailedToLoad, adProvider.InterstitialAdExpired,
           adProvider.InterstitialAdShown, adProvider.InterstitialAdClicked, adProvider.InterstitialAdHidden,
           adProvider.InterstitialAdFailedToDisplay);
}

// Looks the multiplier up by the network name of the current ad, so the result can change with
// every load.
double InterstitialAdUnit::NetworkRankingMultiplier() const {
    const auto config = provider.AdsConfig();
    // The configuration, its ranking section and the interstitial table may each be missing; any
    // gap means a neutral 1.
    if (!config || !config->NetworkRankingMultiplier || !config->NetworkRankingMultiplier->InterstitialRankings)
        return 1.0;
    const auto& rankings = *config->NetworkRankingMultiplier->InterstitialRankings;
    const auto it = rankings.find(AdInfo().NetworkName);
    // The name must match a key of the table exactly. With an entry of 0.5 for the ad's network
    // the result is 0.5; a network without an entry gets 1.
    return it == rankings.end() ? 1.0 : static_cast<double>(it->second);
}

double InterstitialAdUnit::RankingRevenue() const {
    return AdInfo().Revenue * Multiplier(Settings()) * NetworkRankingMultiplier();
}

// Spells out the same factors in the same order without the product, so keep it in step with
// RankingRevenue when the formula changes.
std::string InterstitialAdUnit::RankingRevenueDescription() const {
    return engine::FormatInvariant(AdInfo().Revenue) + " * " + engine::FormatInvariant(Multiplier(Settings())) + " * " +
           engine::FormatInvariant(NetworkRankingMultiplier()) + " (" + AdInfo().NetworkName + ")";
}

void InterstitialAdUnit::RequestInternal(const std::string& id, float floor, std::shared_ptr<IAdUnitSettings> unitSettings) {
    provider.RequestInterstitial(id, floor, std::move(unitSettings));
}

// Passes the unit itself along with the id, so the provider can clear its loaded flag through
// SetIsLoaded.
void InterstitialAdUnit::CheckIfExpiredInternal() { provider.CheckIfInterstitialExpired(AdUnitId(), *this); }

void InterstitialAdUnit::ShowInternal(ShowCallback callback) {
    // The provider's completion carries no result for interstitials, so this wrapper supplies the
    // bool that ShowCallback expects. An empty callback is accepted and skipped.
    provider.ShowInterstitial(AdUnitId(), [callback = std::move(callback)] {
        if (callback) callback(true);
    });
}

RewardedVideoAdUnit::RewardedVideoAdUnit(AdProvider& adProvider, AnalyticsHelper& analyticsHelper, AdStats& stats,
                                         std::string tag, std::shared_ptr<IAdUnitSettings> settings,
                                         PublisherSignals* publisherSignals)
    : FullScreenAdUnit(RewardedKind(), adProvider, analyticsHelper, stats, std::move(tag), std::move(settings),
                       publisherSignals) {
    // The same parameter order as for interstitials, but from the rewarded events; mixing in one
    // of the other group would make the unit miss its own step.
    Attach(adProvider.RewardedAdLoaded, adProvider.RewardedAdFailedToLoad, adProvider.RewardedAdExpired,
           adProvider.RewardedAdShown, adProvider.RewardedAdClicked, adProvider.RewardedAdHidden,
           adProvider.RewardedAdFailedToDisplay);
}

// No network multiplier here: a revenue of 0.02 with a settings multiplier of 1.5 ranks as 0.03,
// whichever network filled the ad.
double RewardedVideoAdUnit::RankingRevenue() const { return AdInfo().Revenue * Multiplier(Settings()); }

std::string RewardedVideoAdUnit::RankingRevenueDescription() const {
    return engine::FormatInvariant(AdInfo().Revenue) + " * " + engine::FormatInvariant(Multiplier(Settings()));
}

void RewardedVideoAdUnit::RequestStep(const std::string& id, float floor, std::shared_ptr<IAdUnitSettings> unitSettings) {
    provider.RequestRewardedVideo(id, floor, std::move(unitSettings));
}

// As with interstitials, the provider receives the unit so that it can update the loaded flag.
void RewardedVideoAdUnit::CheckIfExpiredStep() { provider.CheckIfRewardedVideoExpired(AdUnitId(), *this); }

void RewardedVideoAdUnit::ShowStep(ShowCallback callback) {
    // Unlike the interstitial wrapper, this one hands on the provider's bool, so false means the
    // video ended without a reward, not that the callback was lost.
    provider.ShowRewardedVideo(AdUnitId(), [callback = std::move(callback)](bool rewarded) {
        if (callback) callback(rewarded);
    });
}

}  // namespace bfn
