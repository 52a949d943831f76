#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/core/analytics_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/native_popup_composer.h"
#include "sdk/engagement/notifications/notification_requests.h"

namespace bfn {

// Device notifications as the game reaches them. Any operation may throw
// what the platform's notification package throws.
class IPushNotifications {
public:
    virtual ~IPushNotifications() = default;

    // Registers the categories, in order, in one go.
    virtual void SetupCategories(const std::vector<CategoryRequest>& categories) = 0;
    // The ids of the notifications posted, one per notification.
    virtual std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                          const NotificationTimeRequest& timeRequest) = 0;
    virtual void Cancel(const std::string& id) = 0;
    // Every notification the app has scheduled.
    virtual void CancelAll() = 0;
    // None until the platform has handed one out.
    virtual std::optional<std::string> PushToken() const = 0;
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
