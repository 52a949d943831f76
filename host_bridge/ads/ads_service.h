#pragma once

#include <memory>
#include <utility>

#include "engine/scene/behaviour.h"
#include "foundation/events/network_state_provider.h"
#include "host_bridge/host/host_service.h"
#include "sdk/ads/core/ads_composer.h"
#include "sdk/core/logging/logger.h"

namespace lexiburst {

// The game's ads service over the host's ad manager. The ads service builds
// its placements on it; until then it only holds what it is given.
class AdsService : public engine::Behaviour, public IHostService {
public:
    void Initialize(std::shared_ptr<bfn::IAdManager> adManager, INetworkStateProvider* networkStateProvider,
                    std::shared_ptr<bfn::ILogger<>> logger) {
        _adManager = std::move(adManager);
        _networkStateProvider = networkStateProvider;
        _logger = std::move(logger);
    }

    const std::shared_ptr<bfn::IAdManager>& AdManager() const { return _adManager; }

private:
    std::shared_ptr<bfn::IAdManager> _adManager;
    INetworkStateProvider* _networkStateProvider = nullptr;
    std::shared_ptr<bfn::ILogger<>> _logger;
};

}  // namespace lexiburst
