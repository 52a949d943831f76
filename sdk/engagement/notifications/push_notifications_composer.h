#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/native_popup_composer.h"

namespace bfn {

// Device notifications as the game reaches them.
class IPushNotifications {
public:
    virtual ~IPushNotifications() = default;
};

// The push-notification module's place in the host. Until that module lands
// it builds nothing and hands out no notification service.
class PushNotificationsComposer : public IHostComposer {
public:
    PushNotificationsComposer(ILoggerFactory& /*loggerFactory*/, std::shared_ptr<IAppInfoProvider> /*appInfoProvider*/,
                              ILifecycleEvents& /*lifecycleEvents*/, std::shared_ptr<INativePopup> /*nativePopup*/,
                              std::shared_ptr<IAnalytics> /*analytics*/) {}

    virtual std::shared_ptr<IPushNotifications> PushNotifications() const { return nullptr; }
};

}  // namespace bfn
