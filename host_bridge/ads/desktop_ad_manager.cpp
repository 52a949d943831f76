/*
 * Refuses each show at once, and reports a rewarded video as ready only when debug mode and the
 * debug ads flag are both on.
 */
#include "host_bridge/ads/desktop_ad_manager.h"

#include "debug/state/debug_state.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"

namespace lexiburst {

bool DesktopAdManager::HasCachedRewardedVideo() const {
    return IsDebugModeEnabledQry::Execute() && DebugState::DebugAdsEnabled();
}

bfn::AdShowResult DesktopAdManager::ShowInterstitial(const std::string& /*placement*/) {
    return bfn::AdShowResult::Fail();
}

bfn::AdShowResult DesktopAdManager::ShowRewardedVideo(const std::string& /*placement*/) {
    return bfn::AdShowResult::Fail();
}

}  // namespace lexiburst
