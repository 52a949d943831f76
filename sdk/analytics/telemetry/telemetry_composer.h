#pragma once

#include <memory>

#include "sdk/ads/core/ad_manager_interface.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/telemetry/telemetry_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// The telemetry module's place in the host: builds telemetry over the host's
// services and initialises it in the host's order.
class TelemetryComposer : public IHostComposer {
public:
    // Without an ad manager, no return from an ad is ever heard of. Throws
    // std::invalid_argument without a remote-config provider.
    TelemetryComposer(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IAdManager> adManager,
                      std::shared_ptr<IAppInfoProvider> appInfoProvider, ILifecycleEvents& lifecycleEvents,
                      ILoggerFactory& loggerFactory, std::shared_ptr<IStartupTimeProvider> startupTimeProvider,
                      std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider);
    // Over telemetry built elsewhere (hosts that bring their own).
    explicit TelemetryComposer(std::shared_ptr<ITelemetry> telemetry) : _telemetry(std::move(telemetry)) {}

    const std::shared_ptr<ITelemetry>& Telemetry() const { return _telemetry; }
    void Initialize() override;

private:
    std::shared_ptr<ITelemetry> _telemetry;
};

}  // namespace bfn
