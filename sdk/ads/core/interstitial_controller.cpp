/*
 * Answers placement queries for interstitials: a call naming an ad unit either becomes a question
 * about that unit's ad info or, in the default controller, goes to the configuration manager.
 */
#include "sdk/ads/core/interstitial_controller.h"

#include "sdk/ads/core/ads_config_manager.h"
#include "sdk/ads/core/units/ad_unit.h"

namespace bfn {

bool IInterstitialController::ShouldShowForPlacement(const std::string& placementId,
                                                     const std::shared_ptr<IAdUnit>& adUnit) {
    // A null unit becomes an empty optional, so the ad form must accept missing info.
    return ShouldShowForPlacement(placementId, adUnit ? std::optional<AdInfo>(adUnit->AdInfo()) : std::nullopt);
}

void DefaultInterstitialController::Init() { adsConfigManager.Init(); }

bool DefaultInterstitialController::ShouldShowForPlacement(const std::string& placementId,
                                                           const std::shared_ptr<IAdUnit>& adUnit) {
    return adsConfigManager.CheckIfInterstitialAvailableForPlacement(placementId, adUnit);
}

}  // namespace bfn
