#include "sdk/ads/core/ad_provider.h"

#include "sdk/ads/core/ad_manager.h"

namespace bfn {

engine::Task<> AdProvider::Init(AdManager& manager) {
    adManager = &manager;
    proxy = manager.Proxy();
    return engine::Task<>::CompletedTask();
}

std::shared_ptr<IAdUnit> AdProvider::GetInterstitialAdUnit(const std::string& /*adUnitId*/, const std::string& /*tag*/,
                                                           std::shared_ptr<IAdUnitSettings> /*settings*/) {
    return nullptr;
}

std::shared_ptr<IAdUnit> AdProvider::GetRewardedVideoAdUnit(const std::string& /*adUnitId*/, const std::string& /*tag*/,
                                                            std::shared_ptr<IAdUnitSettings> /*settings*/) {
    return nullptr;
}

void AdProvider::CheckIfInterstitialExpired(const std::string& /*adUnitId*/, IAdUnit& /*adUnit*/) {}
void AdProvider::CheckIfRewardedVideoExpired(const std::string& /*adUnitId*/, IAdUnit& /*adUnit*/) {}
void AdProvider::ShowBanner(BannerPosition /*bannerPosition*/, float /*cpmFloor*/) {}
void AdProvider::HideBanner() {}

std::shared_ptr<bfn::AdsConfig> AdProvider::AdsConfig() const { return adManager ? adManager->Config() : nullptr; }

}  // namespace bfn
