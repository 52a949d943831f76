#pragma once

#include <memory>
#include <utility>

#include "engine/scene/behaviour.h"
#include "host_bridge/host/host_service.h"
#include "sdk/analytics/core/analytics_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/logging/logger.h"

namespace lexiburst {

// The game's analytics service over the host's analytics. The game analytics
// service builds its events on it; until then it only holds what it is given.
class AnalyticsService : public engine::Behaviour, public IHostService {
public:
    void Initialize(std::shared_ptr<bfn::IAnalytics> analytics, std::shared_ptr<bfn::IAppInfoProvider> appInfoProvider,
                    std::shared_ptr<bfn::ILogger<>> logger) {
        _analytics = std::move(analytics);
        _appInfoProvider = std::move(appInfoProvider);
        _logger = std::move(logger);
    }

    const std::shared_ptr<bfn::IAnalytics>& Analytics() const { return _analytics; }

private:
    std::shared_ptr<bfn::IAnalytics> _analytics;
    std::shared_ptr<bfn::IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<bfn::ILogger<>> _logger;
};

}  // namespace lexiburst
