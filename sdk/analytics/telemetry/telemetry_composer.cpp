/*
 * Wraps the host's services in a proxy and has the factory build telemetry from it. Construction
 * only assembles the parts; the configuration is first applied when the host calls Initialize.
 */
#include "sdk/analytics/telemetry/telemetry_composer.h"

#include <utility>

#include "sdk/analytics/telemetry/host_telemetry_proxy.h"
#include "sdk/analytics/telemetry/telemetry.h"

namespace bfn {

TelemetryComposer::TelemetryComposer(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IAdManager> adManager,
                                     std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                     ILifecycleEvents& lifecycleEvents, ILoggerFactory& loggerFactory,
                                     std::shared_ptr<IStartupTimeProvider> startupTimeProvider,
                                     std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider) {
    auto proxy = std::make_shared<HostTelemetryProxy>(std::move(analytics), std::move(adManager),
                                                      std::move(appInfoProvider), lifecycleEvents, loggerFactory,
                                                      std::move(startupTimeProvider), std::move(remoteConfigProvider));
    // A throw from the factory or from Telemetry's constructor passes through here, so the
    // composer is then never created.
    _telemetry = TelemetryFactory(std::move(proxy)).Create();
}

void TelemetryComposer::Initialize() {
    // The other constructor accepts a null pointer, in which case there is nothing to initialise
    // and the call does nothing.
    if (_telemetry) _telemetry->Initialize();
}

}  // namespace bfn
