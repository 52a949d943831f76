/*
 * Keeps channels and scheduled notifications in memory and logs what would be shown. Registering
 * and sending both remove an entry with the same id before appending, so each list holds an id at
 * most once. Get hands out one shared center, created on the first call when none has been set.
 */
#include "sdk/engagement/notifications/android_notification_center.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace bfn {

namespace {

// The request is answered from the start: the first poll of its status already reads Allowed, with
// no pending phase.
class AnsweredPermissionRequest final : public IAndroidPermissionRequest {
public:
    AndroidPermissionStatus Status() const override { return AndroidPermissionStatus::Allowed; }
};

std::string LocalTimeText(const engine::DateTime& time) {
    // A time already marked Local is used as it stands; converting other kinds first keeps the log
    // in one time zone. The result reads like "2024-03-05 09:07:02".
    const engine::DateTime local = time.Kind() == engine::DateTimeKind::Local ? time : time.ToLocalTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.Year(), local.Month(), local.Day(),
                  local.Hour(), local.Minute(), local.Second());
    return text;
}

}  // namespace

void DesktopNotificationCenter::RegisterNotificationChannel(const AndroidNotificationChannel& channel) {
    DeleteNotificationChannel(channel.Id);
    _channels.push_back(channel);
}

void DesktopNotificationCenter::DeleteNotificationChannel(const std::string& channelId) {
    std::erase_if(_channels, [&](const AndroidNotificationChannel& c) { return c.Id == channelId; });
}

void DesktopNotificationCenter::SendNotificationWithExplicitID(const AndroidNotification& notification,
                                                               const std::string& channelId, std::int32_t id) {
    // Reusing an id replaces the earlier notification, which also moves it to the end of the list.
    CancelNotification(id);
    _scheduled.push_back({id, channelId, notification});
    engine::Log::Info("[Desktop] Notification " + std::to_string(id) + " scheduled for " +
                      LocalTimeText(notification.FireTime) + ": " + notification.Title);
}

void DesktopNotificationCenter::CancelNotification(std::int32_t id) {
    std::erase_if(_scheduled, [id](const AndroidNotificationIntentData& n) { return n.Id == id; });
}

std::shared_ptr<IAndroidPermissionRequest> DesktopNotificationCenter::RequestPermission() {
    return std::make_shared<AnsweredPermissionRequest>();
}

std::shared_ptr<IAndroidNotificationCenter> AndroidNotificationCenter::Get() {
    // After a reset the next call builds a new, empty center, while whoever still holds the old
    // pointer keeps using the old one.
    if (!_instance) _instance = std::make_shared<DesktopNotificationCenter>();
    return _instance;
}

}  // namespace bfn
