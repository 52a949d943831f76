#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/core/ad_info.h"

namespace bfn {

class AdsConfigManager;
class IAdUnit;

// Decides whether an interstitial may be shown at a placement now.
class IInterstitialController {
public:
    virtual ~IInterstitialController() = default;
    virtual void Init() {}
    // The unit about to be shown, when known: its ad goes to the ad form.
    virtual bool ShouldShowForPlacement(const std::string& placementId, const std::shared_ptr<IAdUnit>& adUnit);
    // The ad about to be shown, when known. No by default.
    virtual bool ShouldShowForPlacement(const std::string& /*placementId*/, const std::optional<AdInfo>& /*adInfo*/) {
        return false;
    }
};

// The pacing of the ads configuration manager.
class DefaultInterstitialController final : public IInterstitialController {
public:
    explicit DefaultInterstitialController(AdsConfigManager& adsConfigManager) : adsConfigManager(adsConfigManager) {}

    // Initialises the configuration manager.
    void Init() override;
    using IInterstitialController::ShouldShowForPlacement;
    // The pacing answer of the configuration manager.
    bool ShouldShowForPlacement(const std::string& placementId, const std::shared_ptr<IAdUnit>& adUnit) override;

private:
    AdsConfigManager& adsConfigManager;
};

}  // namespace bfn
