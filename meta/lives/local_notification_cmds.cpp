/*
 * Carries the configured reminders and categories to the host's notification service. Calls to the
 * service run inside Guarded, which turns an exception into a logged error, and fetch the service
 * anew through PushNotifications instead of caching it. The two commands driven by the settings
 * read the record in force themselves and leave quietly when there is none or when their list is
 * absent.
 */
#include "meta/lives/local_notification_cmds.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/text/date_time.h"
#include "host_bridge/host/host_builder.h"
#include "meta/lives/local_notification_config_state.h"

namespace lexiburst {

namespace {

// The service the host hands out; its absence is a failure like any other of
// the service, so a caller that skipped the controller's checks hears of it.
bfn::IPushNotifications& PushNotifications() {
    HostBuilder* builder = HostBuilder::Instance();
    if (!builder) throw std::runtime_error("HostBuilder.Instance is null");
    const auto service = builder->PushNotifications();
    if (!service) throw std::runtime_error("HostBuilder.Instance.PushNotifications is null");
    return *service;
}

// Runs the call; a failure is logged as the error "{prefix} -> {what}".
bool Guarded(const char* prefix, const std::function<void()>& call) {
    // Whatever is thrown ends here, whether or not it derives from std::exception. The bool tells
    // just whether the call ran through; a result has to come out through a captured variable, as
    // the ids do.
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(prefix) + " -> " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(prefix) + " -> unknown failure");
    }
    return false;
}

}  // namespace

void CancelAllLocalNotificationsCmd::Execute() {
    Guarded("[CancelCurrentLocalNotificationsCmd]", [] { PushNotifications().CancelAll(); });
}

void SetupLocalNotificationsCategoriesCmd::Execute() {
    const auto config = LocalNotificationConfigState::GetConfig();
    if (!config) return;
    // An absent list is logged as 0, like an empty one. The check below then leaves for the absent
    // list, while an empty one goes on with no requests.
    const std::size_t count = config->categories ? config->categories->size() : 0;
    engine::Log::Info("[OnConfigChanged][LX-513] -> config.categories: " + std::to_string(count));
    if (!config->categories) return;
    std::vector<bfn::CategoryRequest> requests;
    requests.reserve(count);
    // Entries may be null and are skipped, so three entries with one null log 3 above but register
    // 2.
    for (const auto& category : *config->categories)
        if (category) requests.push_back(category->ToCategoryRequest());
    Guarded("[SetupLocalNotificationsCategoriesCmd]", [&] { PushNotifications().SetupCategories(requests); });
}

void ScheduleLocalNotificationsCmd::Execute() {
    const auto config = LocalNotificationConfigState::GetConfig();
    if (!config) return;
    const std::size_t count = config->notifications ? config->notifications->size() : 0;
    engine::Log::Info("[OnConfigChanged][LX-513] -> config.notifications: " + std::to_string(count));
    if (!config->notifications) return;
    for (const auto& notification : *config->notifications) {
        // An entry that is null or lacks a title, body or category is passed over without a log,
        // and the rest are still scheduled.
        if (!notification || notification->title.empty() || notification->body.empty() ||
            notification->categoryId.empty())
            continue;
        // Each reminder is guarded on its own, so one that fails does not stop those after it.
        ScheduleLocalNotificationCmd::Execute(*notification);
    }
}

std::optional<std::vector<std::string>> ScheduleLocalNotificationCmd::Execute(
    const LocalNotificationDataModel& notification) {
    engine::Log::Info("[ScheduleLocalNotificationCmd][LX-513] -> " + notification.title + " -> " +
                      std::to_string(notification.minFromNow));
    // Stays none unless ScheduleNotification returns, because the assignment is the last step of
    // the guarded call.
    std::optional<std::vector<std::string>> ids;
    Guarded("[ScheduleLocalNotificationCmd][LX-513]", [&] {
        // A fire date past either end of the calendar throws here, and is
        // then a failed schedule like any other.
        const engine::DateTime fireDate = engine::DateTime::Now() + std::chrono::minutes(notification.minFromNow);
        const bfn::NotificationRequest request(notification.categoryId, notification.title, notification.body);
        ids = PushNotifications().ScheduleNotification(request, bfn::NotificationTimeRequest(fireDate));
    });
    return ids;
}

std::optional<std::vector<std::string>> ScheduleLocalNotificationCmd::Execute(std::string title, std::string body,
                                                                              std::string categoryId,
                                                                              int minFromNow) {
    // Packs the arguments into a record so that both forms share one path. Neither form checks for
    // empty texts; that filter sits in the loop over the settings.
    LocalNotificationDataModel notification;
    notification.title = std::move(title);
    notification.body = std::move(body);
    notification.categoryId = std::move(categoryId);
    notification.minFromNow = minFromNow;
    return Execute(notification);
}

void CancelLocalNotificationByIdCmd::Execute(const std::string& id) {
    Guarded("[CancelLocalNotificationByIdCmd]", [&] { PushNotifications().Cancel(id); });
}

}  // namespace lexiburst
