#pragma once

#include <memory>
#include <utility>

#include "engine/scene/behaviour.h"
#include "host_bridge/analytics/core_gameplay_data_holder.h"
#include "host_bridge/host/host_service.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/logging/logger.h"

namespace lexiburst {

// The game's analytics service over the host's analytics. It keeps the
// round's values on its own object, which host services keep across scene
// loads.
class AnalyticsService : public engine::Behaviour, public IHostService {
public:
    void Initialize(std::shared_ptr<bfn::IAnalytics> analytics, std::shared_ptr<bfn::IAppInfoProvider> appInfoProvider,
                    std::shared_ptr<bfn::ILogger<>> logger);

    const std::shared_ptr<bfn::IAnalytics>& Analytics() const { return _analytics; }
    CoreGameplayDataHolder* CoreGameplayData() const { return _coreGameplayDataHolder.Get(); }

    // The round's clock for its game length.
    void GameStart();
    void GameEnd();

private:
    void LogInfo(const char* line) const;

    std::shared_ptr<bfn::IAnalytics> _analytics;
    std::shared_ptr<bfn::IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<bfn::ILogger<>> _logger;
    engine::Ref<CoreGameplayDataHolder> _coreGameplayDataHolder;
};

}  // namespace lexiburst
