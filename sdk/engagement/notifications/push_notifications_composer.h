#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/native_popup_composer.h"
#include "sdk/engagement/notifications/push_notifications.h"

namespace bfn {

// The push module's place in the host: the push data, the host proxy and the
// notifications object, made while the host is built and started in the
// initialisation step.
class PushNotificationsComposer : public IHostComposer {
public:
    PushNotificationsComposer(ILoggerFactory& loggerFactory, std::shared_ptr<IAppInfoProvider> appInfoProvider,
                              ILifecycleEvents& lifecycleEvents, std::shared_ptr<INativePopup> nativePopup,
                              std::shared_ptr<IAnalytics> analytics);

    void Initialize() override;
    virtual std::shared_ptr<IPushNotifications> PushNotifications() const { return _pushNotifications; }

private:
    std::shared_ptr<IPushNotificationsProxy> _proxy;
    std::shared_ptr<IPushNotifications> _pushNotifications;
};

}  // namespace bfn
