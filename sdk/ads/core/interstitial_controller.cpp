#include "sdk/ads/core/interstitial_controller.h"

#include "sdk/ads/core/ads_config_manager.h"

namespace bfn {

void DefaultInterstitialController::Init() { adsConfigManager.Init(); }

}  // namespace bfn
