#pragma once

#include "sdk/ads/core/ad_info.h"

namespace bfn {

class AdsConfigManager;

// Whether banners may show, and where.
class IBannerController {
public:
    virtual ~IBannerController() = default;
    virtual bool BannerEnabled() const = 0;
    virtual BannerPosition GetBannerPosition() const = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
};

// Follows the ads configuration once there is one: banners are on until
// then, and the configured position wins over the one last given.
class DefaultBannerController final : public IBannerController {
public:
    explicit DefaultBannerController(AdsConfigManager& adsConfigManager) : adsConfigManager(adsConfigManager) {}

    bool BannerEnabled() const override;
    BannerPosition GetBannerPosition() const override;
    // Changes only the position kept for when there is no configuration.
    void SetBannerPosition(BannerPosition position) override { bannerPosition = position; }

private:
    AdsConfigManager& adsConfigManager;
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

}  // namespace bfn
