#include "host_bridge/analytics/analytics_service.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void AnalyticsService::Initialize(std::shared_ptr<bfn::IAnalytics> analytics,
                                  std::shared_ptr<bfn::IAppInfoProvider> appInfoProvider,
                                  std::shared_ptr<bfn::ILogger<>> logger) {
    if (!_coreGameplayDataHolder)
        _coreGameplayDataHolder =
            engine::Ref<CoreGameplayDataHolder>(sceneObject()->AddComponent<CoreGameplayDataHolder>());
    _analytics = std::move(analytics);
    _appInfoProvider = std::move(appInfoProvider);
    _logger = std::move(logger);
}

void AnalyticsService::GameStart() {
    LogInfo("[AnalyticsService] Game start");
    if (auto* holder = _coreGameplayDataHolder.Get()) holder->GameStarted();
}

void AnalyticsService::GameEnd() {
    LogInfo("[AnalyticsService] Game end");
    if (auto* holder = _coreGameplayDataHolder.Get()) holder->GameEnded();
}

void AnalyticsService::LogInfo(const char* line) const {
    if (!_logger) return;
    if (const bfn::ILogHandler* handler = _logger->Info()) handler->Log(line);
}

}  // namespace lexiburst
