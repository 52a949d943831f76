/*
 * Pins the defaults and the limits of the plain request records for categories, notifications and
 * fire times. The fire time cases matter most, because the show count and the repeat interval
 * together decide whether a notification repeats without end.
 */
#include <gtest/gtest.h>

#include "engine/text/date_time.h"
#include "sdk/engagement/notifications/notification_requests.h"

namespace bfn {
namespace {

TEST(NotificationRequestsTest, ACategoryIsNamedAndDescribedByItsIdAndBadges) {
    const CategoryRequest category("reminders");
    EXPECT_EQ(category.CategoryId, "reminders");
    // One id given to the constructor fills the name and the description too, so a category can be
    // shown without further setup.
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
    // The payload is a JSON value, so "none" is null here, while the text fields use the empty
    // string.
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
    // A zero interval with a count of one is how a single showing is expressed.
    EXPECT_EQ(time.RepeatInterval.count(), 0);
    EXPECT_EQ(time.ShowCount, 1);
}

// An explicit count is clamped, not refused: 80 and 51 become 50, 0 and -5 become 1, and values
// from 1 to 50 stay as they are.
TEST(NotificationTimeRequestTest, ShowCountsAreKeptWithinOneToFifty) {
    const engine::DateTime fireDate(2025, 1, 15, 10, 0, 0, 0, engine::DateTimeKind::Local);
    const auto day = engine::DateTime::Ticks(engine::DateTime::TicksPerDay);
    struct Case {
        std::int32_t given;
        std::int32_t kept;
    };
    for (const Case c : {Case{3, 3}, Case{80, 50}, Case{50, 50}, Case{51, 50}, Case{2, 2}, Case{1, 1}, Case{0, 1},
                         Case{-5, 1}}) {
        const NotificationTimeRequest time(fireDate, day, c.given);
        EXPECT_EQ(time.ShowCount, c.kept) << c.given;
        // Any explicit count makes the series finite, so even a given 0, kept as 1, does not mean
        // endless repetition.
        EXPECT_FALSE(time.IsRepeatable()) << c.given;
    }
    EXPECT_EQ(NotificationTimeRequest::MaximumAvailableNotificationsCount, 50);
}

TEST(NotificationTimeRequestTest, AnIntervalWithoutCountRepeatsWithoutEnd) {
    const engine::DateTime fireDate(2025, 1, 15, 10, 0, 0, 0, engine::DateTimeKind::Local);
    const NotificationTimeRequest time(fireDate, engine::DateTime::Ticks(engine::DateTime::TicksPerDay));
    // Zero is the mark for "no limit" and arises by leaving the count out; passing 0 explicitly
    // gives 1 instead, as the cases above show.
    EXPECT_EQ(time.ShowCount, 0);
    EXPECT_TRUE(time.IsRepeatable());
    EXPECT_FALSE(NotificationTimeRequest(fireDate).IsRepeatable());
}

}  // namespace
}  // namespace bfn
