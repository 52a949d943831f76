/*
 * Reads the ad manager's cached-video state afresh on each call and stores nothing itself.
 */
#include "host_bridge/ads/get_rewarded_ad_available_qry.h"

#include "host_bridge/ads/ads_host.h"

namespace lexiburst {

bool GetRewardedAdAvailableQry::Execute() {
    const auto adManager = CurrentAdManager();
    return adManager && adManager->HasCachedRewardedVideo();
}

}  // namespace lexiburst
