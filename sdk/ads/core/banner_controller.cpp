/*
 * Reads the shared configuration afresh on each call, so a remote update takes effect without any
 * notice to this controller.
 */
#include "sdk/ads/core/banner_controller.h"

#include "sdk/ads/core/ads_config_manager.h"

namespace bfn {

bool DefaultBannerController::BannerEnabled() const {
    const auto& config = adsConfigManager.Config();
    return !config || config->EnableBanners;
}

BannerPosition DefaultBannerController::GetBannerPosition() const {
    const auto& config = adsConfigManager.Config();
    return config ? config->BannerPosition : bannerPosition;
}

}  // namespace bfn
