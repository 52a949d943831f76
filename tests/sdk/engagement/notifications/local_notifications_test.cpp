/*
 * Tests scheduling, channels, cancelling and incoming notifications on Android with a fake
 * notification center and a fake push proxy. Requests go in through the object built by Make, and
 * the tests read what reached the center. Events take the opposite way: the tests raise them on
 * the center or the proxy, and handlers note the ids they are given. The fake center is installed
 * before that object is built, and the tests of incoming notifications call Init before raising
 * events.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/text/date_time.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/local_notifications.h"
#include "tests/sdk/engagement/notifications/notifications_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using notifications_test::FakeNotificationCenter;
using notifications_test::FakePushProxy;

const auto OneDay = engine::DateTime::Ticks(engine::DateTime::TicksPerDay);

class AndroidLocalNotificationsTest : public lexiburst::test::EngineTest {
protected:
    // Googletest builds a new fixture object for each test, so this puts an unused center in place
    // of the one from the test before.
    void SetUp() override { bfn::AndroidNotificationCenter::Set(center); }

    // Opened and received ids go to separate lists, so a test can tell by which way a notification
    // came. The handlers capture the fixture, so the returned object must not outlive it.
    std::unique_ptr<bfn::AndroidLocalNotifications> Make() {
        auto local = std::make_unique<bfn::AndroidLocalNotifications>(proxy, *bfn::LoggerFactory::Default());
        local->AddNotificationOpenedHandler([this](const bfn::NotificationData& n) { opened.push_back(n.NotificationId()); });
        local->AddNotificationReceivedHandler(
            [this](const bfn::NotificationData& n) { received.push_back(n.NotificationId()); });
        return local;
    }

    std::shared_ptr<FakeNotificationCenter> center = std::make_shared<FakeNotificationCenter>();
    std::shared_ptr<FakePushProxy> proxy = std::make_shared<FakePushProxy>();
    std::vector<std::string> opened;
    std::vector<std::string> received;
    const engine::DateTime fireDate{2025, 1, 15, 10, 0, 0, 0, engine::DateTimeKind::Local};
};

TEST_F(AndroidLocalNotificationsTest, SchedulesOneNotificationPerShowOrOneRepeatingNotification) {
    const auto local = Make();
    bfn::NotificationRequest request("lives", "Lives", "Back");
    struct Case {
        bfn::NotificationTimeRequest time;
        std::vector<engine::DateTime> fireTimes;
        bool repeating;
    };
    // An interval with a count of 3 becomes three single notifications, on 15, 16 and 17 January
    // at 10:00. An interval without a count becomes one notification that carries the repeat
    // interval. A bare date gives one that does not repeat.
    const std::vector<Case> cases{
        {bfn::NotificationTimeRequest(fireDate, OneDay, 3), {fireDate, fireDate + OneDay, fireDate + OneDay * 2}, false},
        {bfn::NotificationTimeRequest(fireDate, OneDay), {fireDate}, true},
        {bfn::NotificationTimeRequest(fireDate), {fireDate}, false},
    };
    for (const Case& c : cases) {
        // The center is shared by the cases and its list grows, so without clearing it the indexes
        // below would point at notifications of an earlier case.
        center->sent.clear();
        const std::vector<std::string> ids = local->ScheduleNotification(request, c.time);
        // Both sizes are asserted, not just expected, because the loop indexes all three lists by
        // the same number.
        ASSERT_EQ(ids.size(), c.fireTimes.size());
        ASSERT_EQ(center->sent.size(), c.fireTimes.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto& sent = center->sent[i];
            EXPECT_EQ(sent.notification.FireTime, c.fireTimes[i]);
            // The caller gets the number in decimal text, which is the form that Cancel takes.
            EXPECT_EQ(ids[i], std::to_string(sent.id));
            EXPECT_GE(sent.id, 0);
            EXPECT_EQ(sent.channel, "lives");
            EXPECT_EQ(sent.notification.RepeatInterval.has_value(), c.repeating);
            EXPECT_TRUE(sent.notification.ShouldAutoCancel);
        }
    }
}

TEST_F(AndroidLocalNotificationsTest, BadgeAndIntentDataFollowTheRequest) {
    const auto local = Make();
    bfn::NotificationRequest plain("c", "t", "b");
    plain.ShowBadge = false;
    bfn::NotificationRequest withPayload("c", "t", "b");
    withPayload.Payload = engine::Json{{"template_id", "lives"}};
    local->ScheduleNotification(plain, bfn::NotificationTimeRequest(fireDate));
    local->ScheduleNotification(withPayload, bfn::NotificationTimeRequest(fireDate));
    ASSERT_EQ(center->sent.size(), 2u);
    EXPECT_EQ(center->sent[0].notification.Number, 0);
    // Without a payload the intent data is absent altogether, not an empty JSON object. With one,
    // it is the JSON written without spaces.
    EXPECT_FALSE(center->sent[0].notification.IntentData);
    EXPECT_EQ(center->sent[1].notification.Number, 1);
    EXPECT_EQ(center->sent[1].notification.IntentData, R"({"template_id":"lives"})");
}

TEST_F(AndroidLocalNotificationsTest, CategoriesReplaceTheChannelsOfAnEarlierRunButNeverTheFallback) {
    // "C" is the one stale entry: "A" is asked for again, and the fallback channel is spared
    // although no request names it.
    proxy->data->SetRegisteredCategoryIds({"A", "C", bfn::AndroidLocalNotifications::FallbackChannelId});
    const auto local = Make();
    bfn::CategoryRequest a("A");
    a.ShowInForeground = true;
    bfn::CategoryRequest b("B");
    b.ShowBadge = false;
    local->SetupCategories({a, b});
    EXPECT_EQ(center->deleted, std::vector<std::string>{"C"});
    ASSERT_EQ(center->registered.size(), 2u);
    // ShowInForeground is what raises "A" to High; "B" leaves it unset and gets Default.
    EXPECT_EQ(center->registered[0].Importance, bfn::AndroidNotificationImportance::High);
    EXPECT_EQ(center->registered[1].Importance, bfn::AndroidNotificationImportance::Default);
    EXPECT_FALSE(center->registered[1].CanShowBadge);
    EXPECT_TRUE(center->registered[1].EnableVibration);
    // The stored list is replaced, not extended, so the next setup compares against "A" and "B".
    // One save covers the whole change.
    EXPECT_EQ(proxy->data->RegisteredCategoryIds(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(proxy->saveCount, 1);
}

TEST_F(AndroidLocalNotificationsTest, NoCategoriesIsAnErrorThatChangesNothing) {
    proxy->data->SetRegisteredCategoryIds({"A"});
    // An empty list must be turned down before the comparison with the stored ids; otherwise "A"
    // would count as stale and its channel would be deleted.
    Make()->SetupCategories({});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[BFNSDK][PushNotifications] You should specify at least one category"));
    EXPECT_TRUE(center->deleted.empty());
    EXPECT_EQ(proxy->data->RegisteredCategoryIds(), std::vector<std::string>{"A"});
    EXPECT_EQ(proxy->saveCount, 0);
}

TEST_F(AndroidLocalNotificationsTest, CancelTakesOnlyWholeNumbers) {
    const auto local = Make();
    local->Cancel("42");
    // "12x" shows that a number at the start is not enough, and "99999999999" is all digits but
    // above the 32-bit limit of 2147483647. Each of the four is logged as an error and none
    // reaches the center.
    for (const char* bad : {"abc", "", "12x", "99999999999"}) local->Cancel(bad);
    EXPECT_EQ(center->cancelled, std::vector<std::int32_t>{42});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[BFNSDK][PushNotifications] Failed to cancel notification with id 'abc'. Please use int "
                               "parsable identifiers to cancel notifications on android"));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 4u);
    local->CancelAll();
    EXPECT_EQ(center->cancelAllCount, 1);
}

TEST_F(AndroidLocalNotificationsTest, TheNotificationThatOpenedTheAppIsReportedOnceAndNeverAsAnArrival) {
    // Set before Init, which reports it as opened and cancels it.
    center->lastIntent = FakeNotificationCenter::Notification(17);
    const auto local = Make();
    local->Init();
    EXPECT_EQ(opened, std::vector<std::string>{"17"});
    EXPECT_EQ(center->cancelled, std::vector<std::int32_t>{17});

    // The last intent is still set during these focus changes, yet 17 is not reported as opened a
    // second time.
    proxy->focus.Raise(false);
    proxy->focus.Raise(true);
    proxy->focus.Raise(true);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(center->cancelledDisplayed, (std::vector<std::int32_t>{-1, -1}));

    // 17 was already reported as opened, so its arrival is dropped; 18 is new and reaches the
    // handler.
    center->received.Raise(FakeNotificationCenter::Notification(17));
    center->received.Raise(FakeNotificationCenter::Notification(18));
    EXPECT_EQ(received, std::vector<std::string>{"18"});
}

TEST_F(AndroidLocalNotificationsTest, UnreadableIntentDataIsLoggedAndTheNotificationArrivesWithAnEmptyPayload) {
    const auto local = Make();
    std::vector<engine::Json> payloads;
    // Added beside the handlers from Make, since those keep just the ids and this test needs the
    // payloads.
    local->AddNotificationReceivedHandler([&](const bfn::NotificationData& n) { payloads.push_back(n.Payload()); });
    local->Init();
    center->received.Raise(FakeNotificationCenter::Notification(5, "c", "{not json"));
    center->received.Raise(FakeNotificationCenter::Notification(6, "c", R"({"a": 1})"));
    ASSERT_EQ(payloads.size(), 2u);
    // The payload is an empty object and not null, so a handler can look up keys in it as usual.
    // The next notification is read normally, so one bad text does not stop those after it.
    EXPECT_EQ(payloads[0], engine::Json::object());
    EXPECT_EQ(payloads[1], engine::Json::parse(R"({"a": 1})"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[BFNSDK][PushNotifications] Failed to deserialize notification intent data. Probably it "
                               "contains wrong json string.Intent data: {not json"));
}

TEST(NotificationUtilsTest, IdsAreNeverNegative) {
    // The ids are random, so this is a sample and not a proof. A generator that gave negative
    // numbers half of the time would still have practically no chance of passing 200 draws.
    for (int i = 0; i < 200; ++i) EXPECT_GE(bfn::NotificationUtils::GetRandomNotificationId(), 0);
}

}  // namespace
