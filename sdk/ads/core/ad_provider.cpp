/*
 * Remembers the ad manager handed to Init and builds interstitial and rewarded units wired to that
 * manager's analytics helper, stats and publisher signals. Init has to run first: until then the
 * unit getters and the config getter return null. The expiry checks and banner calls have empty
 * bodies here, so calling them changes nothing.
 */
#include "sdk/ads/core/ad_provider.h"

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "sdk/ads/core/units/interstitial_ad_unit.h"

namespace bfn {

engine::Task<> AdProvider::Init(AdManager& manager) {
    // Kept as a plain pointer without ownership, so the manager must outlive its use here.
    adManager = &manager;
    proxy = manager.Proxy();
    return engine::Task<>::CompletedTask();
}

namespace {

// Settings passed by the caller win. Otherwise the id is captured by value, so the getter still
// works after the caller's string is gone.
std::shared_ptr<IAdUnitSettings> SettingsFor(const std::string& adUnitId, std::shared_ptr<IAdUnitSettings> settings) {
    if (settings) return settings;
    return std::make_shared<AdUnitSettings>([adUnitId] { return adUnitId; });
}

}  // namespace

std::shared_ptr<IAdUnit> AdProvider::GetInterstitialAdUnit(const std::string& adUnitId, const std::string& tag,
                                                           std::shared_ptr<IAdUnitSettings> settings) {
    if (!adManager) return nullptr;
    return std::make_shared<InterstitialAdUnit>(*this, adManager->GetAnalyticsHelper(), adManager->Stats(), tag,
                                                SettingsFor(adUnitId, std::move(settings)),
                                                &adManager->GetPublisherSignals());
}

std::shared_ptr<IAdUnit> AdProvider::GetRewardedVideoAdUnit(const std::string& adUnitId, const std::string& tag,
                                                            std::shared_ptr<IAdUnitSettings> settings) {
    if (!adManager) return nullptr;
    return std::make_shared<RewardedVideoAdUnit>(*this, adManager->GetAnalyticsHelper(), adManager->Stats(), tag,
                                                 SettingsFor(adUnitId, std::move(settings)),
                                                 &adManager->GetPublisherSignals());
}

void AdProvider::CheckIfInterstitialExpired(const std::string& /*adUnitId*/, IAdUnit& /*adUnit*/) {}
void AdProvider::CheckIfRewardedVideoExpired(const std::string& /*adUnitId*/, IAdUnit& /*adUnit*/) {}
void AdProvider::ShowBanner(BannerPosition /*bannerPosition*/, float /*cpmFloor*/) {}
void AdProvider::HideBanner() {}

// Asks the manager on each call instead of keeping a copy, so a newer config is picked up.
std::shared_ptr<bfn::AdsConfig> AdProvider::AdsConfig() const { return adManager ? adManager->Config() : nullptr; }

}  // namespace bfn
