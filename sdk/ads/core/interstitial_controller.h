#pragma once

#include <optional>
#include <string>

#include "sdk/ads/core/ad_info.h"

namespace bfn {

class AdsConfigManager;

// Decides whether an interstitial may be shown at a placement now.
class IInterstitialController {
public:
    virtual ~IInterstitialController() = default;
    virtual void Init() {}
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

private:
    AdsConfigManager& adsConfigManager;
};

}  // namespace bfn
