#pragma once

#include <memory>
#include <string>

#include "sdk/ads/core/ads_composer.h"

namespace lexiburst {

// The desktop has no ad network: nothing is ever cached and every show is
// refused. In debug mode, with the debug flag for ads set, it reports a
// rewarded video as ready, so that the rewarded commands' debug outcome
// popup can stand in for a video.
class DesktopAdManager final : public bfn::IAdManager {
public:
    bool HasCachedInterstitial() const override { return false; }
    bool HasCachedRewardedVideo() const override;
    bfn::AdShowResult ShowInterstitial(const std::string& placement) override;
    bfn::AdShowResult ShowRewardedVideo(const std::string& placement) override;
    void ShowBanner() override {}
    void HideBanner() override {}
};

// The ads row of the game's host: the library's composer with the desktop's
// ad manager in it.
class DesktopAdsComposer final : public bfn::AdsComposer {
public:
    using bfn::AdsComposer::AdsComposer;
    std::shared_ptr<bfn::IAdManager> AdManager() const override { return _adManager; }

private:
    std::shared_ptr<bfn::IAdManager> _adManager = std::make_shared<DesktopAdManager>();
};

}  // namespace lexiburst
