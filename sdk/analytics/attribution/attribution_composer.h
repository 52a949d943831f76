#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/deep_links/deep_links.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"
#include "sdk/engagement/notifications/push_notifications_composer.h"

namespace bfn {

// Install attribution as later modules reach it.
class IAttributionManager {
public:
    virtual ~IAttributionManager() = default;
};

// The attribution module's place in the host. Until attribution lands it
// builds nothing and hands out no manager.
class AttributionComposer : public IHostComposer {
public:
    AttributionComposer(std::shared_ptr<IRemoteConfigProvider> /*remoteConfigProvider*/,
                        std::shared_ptr<IAppInfoProvider> /*appInfoProvider*/,
                        std::shared_ptr<IPushNotifications> /*pushNotifications*/, ILoggerFactory& /*loggerFactory*/,
                        std::shared_ptr<IAnalytics> /*analytics*/, std::shared_ptr<IDeepLinks> /*deepLinks*/) {}

    virtual std::shared_ptr<IAttributionManager> AttributionManager() const { return nullptr; }
};

}  // namespace bfn
