#include "host_bridge/ads/show_rewarded_ad_cmd.h"

#include "engine/core/log.h"

namespace lexiburst {

void ShowRewardedAdCmd::Execute(AdPlacementIds placement, const std::function<void(bool)>& adCompleted) {
    Execute(AdsConstants::GetFromPlacementId(placement), adCompleted);
}

void ShowRewardedAdCmd::Execute(const std::string& placementId, const std::function<void(bool)>& adCompleted) {
    engine::Log::Info("[Ads] No rewarded ad on the desktop for \"" + placementId + "\"");
    if (adCompleted) adCompleted(false);
}

}  // namespace lexiburst
