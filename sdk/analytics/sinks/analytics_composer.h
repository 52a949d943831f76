#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/app_info/advertising_id_manager.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// The analytics module's place in the host. Until the analytics pipeline
// lands it builds nothing and hands out no analytics, so every event the
// game would send is dropped.
class AnalyticsComposer : public IHostComposer {
public:
    AnalyticsComposer(ILoggerFactory& /*loggerFactory*/, std::shared_ptr<IAppInfoProvider> /*appInfoProvider*/,
                      std::shared_ptr<IStartupTimeProvider> /*startupTimeProvider*/,
                      std::shared_ptr<IDeviceInfoProvider> /*deviceInfoProvider*/,
                      std::shared_ptr<IRemoteConfigProvider> /*remoteConfigProvider*/,
                      std::shared_ptr<IAdvertisingIdManager> /*advertisingIdManager*/) {}

    virtual std::shared_ptr<IAnalytics> Analytics() const { return nullptr; }
};

}  // namespace bfn
