#pragma once

#include <memory>
#include <string>

#include "sdk/ads/core/ad_manager_interface.h"
#include "sdk/ads/core/ads_composer.h"

namespace lexiburst {

// The desktop has no ad network: nothing is ever cached and every show is
// refused. In debug mode, with the debug flag for ads set, it reports a
// rewarded video as ready, so that the rewarded commands' debug outcome
// popup can stand in for a video.
class DesktopAdManager final : public bfn::IAdManager {
public:
    // Nothing comes up: there is no network to bring up.
    engine::Task<bool> Init() override { return engine::Task<bool>::FromResult(false); }
    bool Initialized() const override { return false; }
    bfn::AdStats& Stats() override { return _stats; }
    std::shared_ptr<bfn::AdsConfig> Config() const override { return nullptr; }
    bool IsShowingAd() const override { return false; }
    bool IsShowingBanner() const override { return false; }
    void RegisterCustomCounter(const std::string& /*key*/, CustomCounter /*accessFunc*/) override {}
    void UnregisterCustomCounter(const std::string& /*key*/) override {}
    void RegisterCustomInterstitialRestriction(const std::string& /*analyticsKey*/,
                                               InterstitialRestriction /*restrictionFunc*/) override {}
    void UnregisterCustomInterstitialRestriction(const std::string& /*analyticsKey*/) override {}
    bool HasCachedInterstitial() const override { return false; }
    void RequestInterstitial() override {}
    bfn::AdShowResult ShowInterstitial(const std::string& placement) override;
    std::shared_ptr<bfn::IDelayedAdWrapper> TryGetDelayedInterstitialWrapper(const std::string& /*placement*/) override {
        return nullptr;
    }
    bool HasCachedRewardedVideo() const override;
    void RequestRewardedVideo() override {}
    bfn::AdShowResult ShowRewardedVideo(const std::string& placement) override;
    std::shared_ptr<bfn::IDelayedAdWrapper> TryGetDelayedRewardedWrapper(const std::string& /*placement*/) override {
        return nullptr;
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    bfn::BannerType GetBannerType() const override { return bfn::BannerType::Banner; }
    void ShowDebugScreen() override {}
    bool DebugLogsEnabled() const override { return false; }
    void SetDebugLogsEnabled(bool /*enabled*/) override {}
    void ShowMediationDebugger() override {}

private:
    bfn::AdStats _stats;
};

// The ads row of the game's host: the library's composer, so the ads module
// comes up at every start (on the desktop through the dummy provider), with
// the desktop's ad manager handed to the host until the show flow exists.
class DesktopAdsComposer final : public bfn::AdsComposer {
public:
    using bfn::AdsComposer::AdsComposer;
    std::shared_ptr<bfn::IAdManager> AdManager() const override { return _desktopAdManager; }

private:
    std::shared_ptr<bfn::IAdManager> _desktopAdManager = std::make_shared<DesktopAdManager>();
};

}  // namespace lexiburst
