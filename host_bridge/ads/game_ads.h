#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The ads the game can show. The desktop shows none; an ad network's
// back-end, or a test, installs its own.
class IGameAds {
public:
    virtual ~IGameAds() = default;
    virtual bool AdsEnabled() const = 0;
    virtual void ShowInterstitial(const std::string& placementId, std::function<void()> adCompleted) = 0;
    // Reports whether the ad was watched to the end.
    virtual void ShowRewarded(const std::string& placementId, std::function<void(bool)> adCompleted) = 0;
};

// The installed ads, or none (the desktop).
struct GameAds {
    static IGameAds* Current() { return _ads.get(); }
    static void Install(std::shared_ptr<IGameAds> ads) { _ads = std::move(ads); }

private:
    static inline std::shared_ptr<IGameAds> _ads;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _ads.reset(); });
};

}  // namespace lexiburst
