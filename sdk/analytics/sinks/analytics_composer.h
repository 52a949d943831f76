#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/core/http/http_connection.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// The analytics module's place in the host. Its constructor builds the
// pipeline (stored analytics data, the two remote-configuration records,
// the upload connection, the host proxy, the standard decorators, the
// own-backend and Firebase sinks) and hands it to the modules built after
// it, which add their handlers before Initialize starts it. Initialize then
// sends the start-up events.
class AnalyticsComposer : public IHostComposer {
public:
    static constexpr int AdvertisingIdTimeoutInMilliseconds = 10000;

    // Throws std::invalid_argument when a provider or the manager is
    // missing. Without a game-runtime address the pipeline still builds:
    // its uploads fail and the records wait in the queue.
    AnalyticsComposer(ILoggerFactory& loggerFactory, std::shared_ptr<IAppInfoProvider> appInfoProvider,
                      std::shared_ptr<IStartupTimeProvider> startupTimeProvider,
                      std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider,
                      std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider,
                      std::shared_ptr<IAdvertisingIdManager> advertisingIdManager);

    virtual std::shared_ptr<IAnalytics> Analytics() const { return _analytics; }

    // Starts the pipeline, then sends "App_First_Open" and "App_Update"
    // when they apply, the start time, and on a first start the
    // ad-tracking status once the advertising id is known (not awaited). A
    // start-up time the platform cannot give is logged and sent as 0, so
    // the modules initialised after this one still start.
    void Initialize() override;

    // Whether an advertising id means that the player limits ad tracking:
    // empty, or the all-zero id.
    static bool IsAdTrackingLimited(const std::string& advertisingId);

    // The upload connection on the app's game-runtime address with its
    // signature key. Without an address, or with one that is not an
    // absolute URI, a connection whose every send fails with the reason
    // (HttpRequestException): the records then stay queued.
    static std::shared_ptr<IHttpConnection> CreateConnection(ILoggerFactory& loggerFactory,
                                                             const IAppInfoProvider& appInfoProvider);

protected:
    // For stand-ins that hand out a pipeline of their own: builds nothing,
    // and Initialize then has nothing to start.
    AnalyticsComposer() = default;

private:
    std::int64_t ReadStartupTime(const char* which, const std::function<std::int64_t()>& read) const;
    static engine::Task<> SendAdTrackingStatus(std::shared_ptr<IAnalytics> analytics,
                                               std::shared_ptr<IAdvertisingIdManager> advertisingIdManager);

    std::shared_ptr<IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<IStartupTimeProvider> _startupTimeProvider;
    std::shared_ptr<IAdvertisingIdManager> _advertisingIdManager;
    std::shared_ptr<IRemoteConfigProvider> _remoteConfigProvider;
    std::shared_ptr<IAnalytics> _analytics;
    std::shared_ptr<ILogger<>> _logger;
};

}  // namespace bfn
