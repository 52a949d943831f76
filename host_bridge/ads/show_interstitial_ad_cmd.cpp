#include "host_bridge/ads/show_interstitial_ad_cmd.h"

#include "engine/core/log.h"
#include "host_bridge/ads/game_ads.h"

namespace lexiburst {

void ShowInterstitialAdCmd::Execute(const std::string& placementId, const std::function<void()>& adCompleted) {
    if (IGameAds* ads = GameAds::Current()) {
        ads->ShowInterstitial(placementId, adCompleted);
        return;
    }
    engine::Log::Info("[Ads] No interstitial on the desktop for \"" + placementId + "\"");
    if (adCompleted) adCompleted();
}

}  // namespace lexiburst
