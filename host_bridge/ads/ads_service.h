#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "foundation/events/network_state_provider.h"
#include "host_bridge/host/host_service.h"
#include "sdk/ads/core/ad_manager_interface.h"
#include "sdk/core/logging/logger.h"

namespace lexiburst {

enum class AdState {
    Available = 0,
    Loading = 1,
    Offline = 2,
};

// The game's ads service over the host's ad manager: whether ads are ready,
// awaitable shows, and banners. Main thread only.
class AdsService : public engine::Behaviour, public IHostService {
public:
    void Initialize(std::shared_ptr<bfn::IAdManager> adManager, INetworkStateProvider* networkStateProvider,
                    std::shared_ptr<bfn::ILogger<>> logger) {
        _adManager = std::move(adManager);
        _networkStateProvider = networkStateProvider;
        _logger = std::move(logger);
    }

    const std::shared_ptr<bfn::IAdManager>& AdManager() const { return _adManager; }

    // What this service asked of the ad manager; others' banner calls are
    // not seen here.
    bool IsShowingBanners = false;

    // A cached ad is available whatever the network; without one the ad
    // layer is loading while online.
    AdState GetAdState(bool hasCachedAd) const;
    AdState InterstitialState() const { return GetAdState(HasCachedInterstitial()); }
    AdState RewardedVideoState() const { return GetAdState(HasCachedRewardedVideos()); }
    bool HasCachedInterstitial() const { return _adManager->HasCachedInterstitial(); }
    bool HasCachedRewardedVideos() const { return _adManager->HasCachedRewardedVideo(); }

    // Whether the ad was shown; the ad manager's faults reach the caller.
    engine::Task<bool> ShowInterstitial(std::string placement);
    engine::Task<bool> ShowRewardedVideo(std::string placement);

    void ShowBanners();
    void HideBanners();

private:
    void LogInfo(const std::string& line) const;

    std::shared_ptr<bfn::IAdManager> _adManager;
    INetworkStateProvider* _networkStateProvider = nullptr;
    std::shared_ptr<bfn::ILogger<>> _logger;
};

}  // namespace lexiburst
