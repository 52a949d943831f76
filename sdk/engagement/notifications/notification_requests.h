#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
#include "engine/text/date_time.h"

namespace bfn {

// One category of notifications, which Android posts as a notification
// channel the player can silence on its own.
struct CategoryRequest {
    explicit CategoryRequest(std::string categoryId)
        : CategoryId(categoryId), CategoryName(categoryId), CategoryDescription(std::move(categoryId)) {}

    std::string CategoryId;
    std::string CategoryName;
    std::string CategoryDescription;
    bool ShowInForeground = false;
    bool ShowBadge = true;
};

// What one notification says, and where it is posted.
struct NotificationRequest {
    NotificationRequest(std::string categoryId, std::string title, std::string body)
        : Title(std::move(title)), Body(std::move(body)), CategoryId(std::move(categoryId)) {}

    std::string Title;
    std::string Subtitle;
    std::string Body;
    std::string CategoryId;
    // Handed back when the notification is opened; null for none.
    engine::Json Payload;
    bool ShowBadge = true;
    std::string LargeIconId;
    std::string SmallIconId;
    bool ShowInForeground = false;
    std::string BigPicturePath;
};

// When a notification fires: at the fire date (local time), then again after
// each repeat interval, ShowCount times in all; a count of 0 repeats without
// end.
struct NotificationTimeRequest {
    static constexpr std::int32_t MaximumAvailableNotificationsCount = 50;

    explicit NotificationTimeRequest(engine::DateTime fireDate) : FireDate(fireDate) {}
    NotificationTimeRequest(engine::DateTime fireDate, engine::DateTime::Ticks repeatInterval)
        : FireDate(fireDate), RepeatInterval(repeatInterval), ShowCount(0) {}
    // The count is kept within 1..MaximumAvailableNotificationsCount.
    NotificationTimeRequest(engine::DateTime fireDate, engine::DateTime::Ticks repeatInterval, std::int32_t showCount)
        : FireDate(fireDate),
          RepeatInterval(repeatInterval),
          ShowCount(showCount > MaximumAvailableNotificationsCount ? MaximumAvailableNotificationsCount
                    : showCount < 2                                 ? 1
                                                                    : showCount) {}

    bool IsRepeatable() const { return ShowCount == 0; }

    engine::DateTime FireDate;
    engine::DateTime::Ticks RepeatInterval{0};
    std::int32_t ShowCount = 1;
};

// A notification that arrived or was opened, local or remote.
class NotificationData {
public:
    NotificationData(std::string notificationId, std::optional<std::string> categoryId, engine::Json payload)
        : _notificationId(std::move(notificationId)), _categoryId(std::move(categoryId)), _payload(std::move(payload)) {}

    const std::string& NotificationId() const { return _notificationId; }
    const std::optional<std::string>& CategoryId() const { return _categoryId; }
    // Always a JSON object, empty when the notification carried nothing.
    const engine::Json& Payload() const { return _payload; }

private:
    std::string _notificationId;
    std::optional<std::string> _categoryId;
    engine::Json _payload;
};

}  // namespace bfn
