#include "host_bridge/ads/show_rewarded_ad_cmd.h"

#include "engine/core/log.h"
#include "host_bridge/ads/game_ads.h"

namespace lexiburst {

void ShowRewardedAdCmd::Execute(AdPlacementIds placement, const std::function<void(bool)>& adCompleted) {
    Execute(AdsConstants::GetFromPlacementId(placement), adCompleted);
}

void ShowRewardedAdCmd::Execute(const std::string& placementId, const std::function<void(bool)>& adCompleted) {
    if (IGameAds* ads = GameAds::Current()) {
        ads->ShowRewarded(placementId, adCompleted);
        return;
    }
    engine::Log::Info("[Ads] No rewarded ad on the desktop for \"" + placementId + "\"");
    if (adCompleted) adCompleted(false);
}

}  // namespace lexiburst
