#pragma once

#include <cstdint>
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

// When a notification fires: at the fire date (local time), shown once.
struct NotificationTimeRequest {
    explicit NotificationTimeRequest(engine::DateTime fireDate) : FireDate(fireDate) {}

    engine::DateTime FireDate;
    engine::DateTime::Ticks RepeatInterval{0};
    std::int32_t ShowCount = 1;
};

}  // namespace bfn
