#include <gtest/gtest.h>

#include "engine/text/date_time.h"
#include "sdk/engagement/notifications/notification_requests.h"

namespace bfn {
namespace {

TEST(NotificationRequestsTest, ACategoryIsNamedAndDescribedByItsIdAndBadges) {
    const CategoryRequest category("reminders");
    EXPECT_EQ(category.CategoryId, "reminders");
    EXPECT_EQ(category.CategoryName, "reminders");
    EXPECT_EQ(category.CategoryDescription, "reminders");
    EXPECT_TRUE(category.ShowBadge);
    EXPECT_FALSE(category.ShowInForeground);
}

TEST(NotificationRequestsTest, ANotificationBadgesAndLeavesTheRestEmpty) {
    const NotificationRequest request("lives", "Lives are back", "Come and play!");
    EXPECT_EQ(request.CategoryId, "lives");
    EXPECT_EQ(request.Title, "Lives are back");
    EXPECT_EQ(request.Body, "Come and play!");
    EXPECT_TRUE(request.ShowBadge);
    EXPECT_TRUE(request.Subtitle.empty());
    EXPECT_TRUE(request.Payload.is_null());
    EXPECT_TRUE(request.LargeIconId.empty());
    EXPECT_TRUE(request.SmallIconId.empty());
    EXPECT_FALSE(request.ShowInForeground);
    EXPECT_TRUE(request.BigPicturePath.empty());
}

TEST(NotificationRequestsTest, ATimeFiresOnceWithoutRepeating) {
    const engine::DateTime fireDate(2025, 1, 15, 10, 0, 0, 0, engine::DateTimeKind::Local);
    const NotificationTimeRequest time(fireDate);
    EXPECT_EQ(time.FireDate, fireDate);
    EXPECT_EQ(time.RepeatInterval.count(), 0);
    EXPECT_EQ(time.ShowCount, 1);
}

}  // namespace
}  // namespace bfn
