#include "host_bridge/ads/show_interstitial_ad_cmd.h"

#include "engine/core/log.h"

namespace lexiburst {

void ShowInterstitialAdCmd::Execute(const std::string& placementId, const std::function<void()>& adCompleted) {
    engine::Log::Info("[Ads] No interstitial on the desktop for \"" + placementId + "\"");
    if (adCompleted) adCompleted();
}

}  // namespace lexiburst
