/*
 * Checks how a notification config becomes scheduled reminders. SetConfig stores the record and
 * reaches LocalNotificationsCtrl, which validates it, cancels what was scheduled, registers the
 * categories and schedules each complete notification through commands that call the host's push
 * service. The tests watch both ends: the calls kept by a recording push service and the exact log
 * lines. The host and the controller have to be up before SetConfig, and the clock and time zone
 * are pinned so that fire dates can be compared exactly.
 */
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "meta/lives/local_notification_cmds.h"
#include "meta/lives/local_notification_config_state.h"
#include "meta/lives/local_notifications_config_data_model.h"
#include "meta/lives/local_notifications_ctrl.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using test::RecordingPushNotifications;

// One hour east of UTC in winter, written as a POSIX rule so no zone files
// are needed.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

std::shared_ptr<LocalNotificationDataModel> Notification(std::string categoryId, std::string title, std::string body,
                                                         int minFromNow) {
    auto n = std::make_shared<LocalNotificationDataModel>();
    n->categoryId = std::move(categoryId);
    n->title = std::move(title);
    n->body = std::move(body);
    n->minFromNow = minFromNow;
    return n;
}

std::shared_ptr<LocalNotificationCategoryDataModel> Category(std::string id, std::string name, std::string description,
                                                             bool showBadge, bool showInForeground) {
    auto c = std::make_shared<LocalNotificationCategoryDataModel>();
    c->id = std::move(id);
    c->name = std::move(name);
    c->description = std::move(description);
    c->showBadge = showBadge;
    c->showInForeground = showInForeground;
    return c;
}

// Two categories and three notifications, the second without a body.
std::shared_ptr<LocalNotificationsConfigDataModel> ValidConfig() {
    auto config = std::make_shared<LocalNotificationsConfigDataModel>();
    config->enabled = true;
    config->categories = std::vector{Category("reminders", "Reminders", "Come back and play", false, true),
                                     Category("lives", "Lives", "When your lives are back", true, false)};
    // The incomplete entry stands between two complete ones, so the tests also see that skipping
    // it does not end the loop. The expected schedules are the first and the third, at 1440 and 30
    // minutes.
    config->notifications = std::vector{Notification("reminders", "Your letters miss you", "A level waits.", 1440),
                                        Notification("reminders", "No body", "", 60),
                                        Notification("lives", "Lives are back", "Come and play!", 30)};
    return config;
}

// Pins the time zone and the UTC clock for each test. Both are process-wide, so TearDown has to
// put them back or later tests would run with them.
class LocalNotificationsTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after setenv changes the variable.
        if (const char* tz = std::getenv("TZ")) _previousZone = tz;
        // POSIX counts offsets westward, so the -1 in the rule means one hour ahead of UTC. The C
        // library takes up the new value through tzset.
        setenv("TZ", kCentralEurope, 1);
        tzset();
        // The clock reads the member at every call, so a test moves time simply by assigning to
        // now.
        DateTime::SetUtcClock([this] { return now; });
    }

    void TearDown() override {
        // The installed clock captures this fixture, so it has to be dropped before the fixture is
        // destroyed.
        DateTime::SetUtcClock({});
        // A zone that was not set before is removed again and not set to an empty string, since an
        // empty TZ is not the same as none.
        if (_previousZone)
            setenv("TZ", _previousZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        EngineTest::TearDown();
    }

    // A brought-up host whose push row is the recording service.
    void BringUpHostWithService() {
        auto* builder = test::CreateHostBuilderWithPushNotifications(push);
        ASSERT_TRUE(test::BringUp(*builder));
    }

    LocalNotificationsCtrl* AddCtrl() {
        return engine::SceneObject::Create("LocalNotificationsCtrl")->AddComponent<LocalNotificationsCtrl>();
    }

    // Local now plus the minutes, as the fire dates are given.
    DateTime LocalIn(int minutes) const { return now.ToLocalTime() + std::chrono::minutes(minutes); }

    // The lines this module wrote, of any level.
    std::vector<std::string> ModuleLines() {
        std::vector<std::string> out;
        // Either mark is enough, because some commands log under their own name without the tag.
        // Tests compare the whole list, so an unexpected extra line from this module fails them
        // too.
        for (const auto& entry : log().Entries())
            if (entry.message.find("LX-513") != std::string::npos || entry.message.find("LocalNotification") != std::string::npos)
                out.push_back(entry.message);
        return out;
    }

    // A winter date, so the zone's plain one-hour offset applies and no summer time comes into the
    // sums.
    DateTime now{2025, 1, 15, 9, 30, 0, 0, DateTimeKind::Utc};
    // Shared with the host builder, so a test can set failures on it and read its calls while the
    // host is using it.
    std::shared_ptr<RecordingPushNotifications> push = std::make_shared<RecordingPushNotifications>();

private:
    // Empty when TZ was not set before the test, which TearDown tells apart from a zone that has
    // to be restored.
    std::optional<std::string> _previousZone;
};

// One faulty record and the single log line it must produce. The maker is a plain function
// pointer, so the lambdas in the table cannot capture anything, and each builds a fresh record.
struct InvalidCase {
    const char* name;
    std::shared_ptr<LocalNotificationsConfigDataModel> (*make)();
    const char* line;
};

TEST_F(LocalNotificationsTest, AnInvalidRecordLogsItsFirstFaultAndSchedulesNothing) {
    // The checks run in a fixed order: missing record, disabled, notifications null, notifications
    // empty, categories null, categories empty. The second, third and fourth cases also break
    // something that is checked later, so their expected line shows that the earlier check wins
    // and only one fault is logged.
    const InvalidCase cases[] = {
        {"no record", [] { return std::shared_ptr<LocalNotificationsConfigDataModel>(); },
         "[OnConfigChanged][LX-513] -> config is null"},
        {"disabled",
         [] {
             auto c = ValidConfig();
             c->enabled = false;
             c->notifications.reset();
             return c;
         },
         "[OnConfigChanged][LX-513] -> config is disable"},
        {"notifications null",
         [] {
             auto c = ValidConfig();
             c->notifications.reset();
             c->categories.reset();
             return c;
         },
         "[OnConfigChanged][LX-513] -> config.notifications is null"},
        {"notifications empty",
         [] {
             auto c = ValidConfig();
             c->notifications->clear();
             c->categories.reset();
             return c;
         },
         "[OnConfigChanged][LX-513] -> config.notifications is empty"},
        {"categories null",
         [] {
             auto c = ValidConfig();
             c->categories.reset();
             return c;
         },
         "[OnConfigChanged][LX-513] -> config.categories is null"},
        {"categories empty",
         [] {
             auto c = ValidConfig();
             c->categories->clear();
             return c;
         },
         "[OnConfigChanged][LX-513] -> config.categories is empty"},
    };
    BringUpHostWithService();
    AddCtrl();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        LocalNotificationConfigState::SetConfig(c.make());
        EXPECT_EQ(ModuleLines(), std::vector<std::string>{c.line});
        EXPECT_TRUE(log().Contains(LogLevel::Info, c.line));
        EXPECT_TRUE(push->calls.empty());

        // The same stored record is checked again directly, without the controller. Clearing the
        // log first shows that IsConfigValid writes the line once on each call.
        log().Clear();
        EXPECT_FALSE(LocalNotificationConfigState::IsConfigValid());
        EXPECT_EQ(ModuleLines(), std::vector<std::string>{c.line});
    }
}

TEST_F(LocalNotificationsTest, AValidRecordIsValidWithoutALine) {
    // Assigned to the field directly, with no controller present, so any line in the log could
    // only come from the validity check itself.
    LocalNotificationConfigState::currentConfig = ValidConfig();
    EXPECT_TRUE(LocalNotificationConfigState::IsConfigValid());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LocalNotificationsTest, WithoutAHostBuilderNothingIsScheduled) {
    AddCtrl();
    LocalNotificationConfigState::SetConfig(ValidConfig());
    // The record passes validation, but the missing host stops the work before the counts of
    // categories and notifications are logged.
    EXPECT_EQ(ModuleLines(), std::vector<std::string>{"[OnConfigChanged][LX-513] -> HostBuilder.Instance"});
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[OnConfigChanged][LX-513] -> HostBuilder.Instance"));
}

TEST_F(LocalNotificationsTest, TheRealHostsPushServiceSchedulesEachValidReminder) {
    // The real composers, as on the desktop: the push service posts to the
    // desktop's notification stand-in.
    auto* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    AddCtrl();
    LocalNotificationConfigState::SetConfig(ValidConfig());
    EXPECT_EQ(ModuleLines(), (std::vector<std::string>{"[OnConfigChanged][LX-513] -> config.categories: 2",
                                                       "[OnConfigChanged][LX-513] -> config.notifications: 3",
                                                       "[ScheduleLocalNotificationCmd][LX-513] -> Your letters miss you -> 1440",
                                                       "[ScheduleLocalNotificationCmd][LX-513] -> Lives are back -> 30"}));
    std::size_t posted = 0;
    for (const auto& line : log().Messages(LogLevel::Info))
        if (line.rfind("[Desktop] Notification ", 0) == 0) ++posted;
    EXPECT_EQ(posted, 2u);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(LocalNotificationsTest, ANewRecordCancelsAllRegistersTheCategoriesAndSchedulesTheCompleteNotifications) {
    BringUpHostWithService();
    AddCtrl();
    LocalNotificationConfigState::SetConfig(ValidConfig());

    // The order matters: cancelling later would remove the new schedules as well, and the
    // categories have to be registered before notifications refer to them.
    EXPECT_EQ(push->What(), (std::vector<std::string>{"CancelAll", "SetupCategories", "ScheduleNotification",
                                                      "ScheduleNotification"}));
    const auto& categories = push->CallsOf("SetupCategories").at(0)->categories;
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].CategoryId, "reminders");
    EXPECT_EQ(categories[0].CategoryName, "Reminders");
    EXPECT_EQ(categories[0].CategoryDescription, "Come back and play");
    EXPECT_FALSE(categories[0].ShowBadge);
    EXPECT_TRUE(categories[0].ShowInForeground);
    EXPECT_EQ(categories[1].CategoryId, "lives");
    EXPECT_EQ(categories[1].CategoryName, "Lives");
    EXPECT_EQ(categories[1].CategoryDescription, "When your lives are back");
    EXPECT_TRUE(categories[1].ShowBadge);
    EXPECT_FALSE(categories[1].ShowInForeground);

    const auto schedules = push->CallsOf("ScheduleNotification");
    const auto& first = *schedules[0]->request;
    EXPECT_EQ(first.CategoryId, "reminders");
    EXPECT_EQ(first.Title, "Your letters miss you");
    EXPECT_EQ(first.Body, "A level waits.");
    // The request does not take its flags from the category. "reminders" has no badge and shows in
    // the foreground, while the request has a badge and does not.
    EXPECT_TRUE(first.ShowBadge);
    EXPECT_TRUE(first.Subtitle.empty() && first.LargeIconId.empty() && first.SmallIconId.empty() &&
                first.BigPicturePath.empty() && first.Payload.is_null() && !first.ShowInForeground);
    EXPECT_EQ(schedules[0]->time->FireDate, LocalIn(1440));
    EXPECT_EQ(schedules[0]->time->FireDate.Kind(), DateTimeKind::Local);
    // No repeat interval and a show count of one make this a reminder that fires a single time.
    EXPECT_EQ(schedules[0]->time->RepeatInterval.count(), 0);
    EXPECT_EQ(schedules[0]->time->ShowCount, 1);
    EXPECT_EQ(schedules[1]->request->Title, "Lives are back");
    EXPECT_EQ(schedules[1]->request->CategoryId, "lives");
    EXPECT_EQ(schedules[1]->time->FireDate, LocalIn(30));

    EXPECT_EQ(ModuleLines(), (std::vector<std::string>{
                                 "[OnConfigChanged][LX-513] -> config.categories: 2",
                                 "[OnConfigChanged][LX-513] -> config.notifications: 3",
                                 "[ScheduleLocalNotificationCmd][LX-513] -> Your letters miss you -> 1440",
                                 "[ScheduleLocalNotificationCmd][LX-513] -> Lives are back -> 30",
                             }));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(LocalNotificationsTest, EntriesMissingATextOrCategoryAndNullEntriesAreSkipped) {
    BringUpHostWithService();
    AddCtrl();
    auto config = ValidConfig();
    config->categories->push_back(nullptr);
    // Of the four entries one lacks a category, one lacks a title and one is null. Only the last
    // is complete, so the one schedule expected is the one at 5 minutes.
    config->notifications = std::vector{Notification("", "t", "b", 1), Notification("c", "", "b", 1),
                                        std::shared_ptr<LocalNotificationDataModel>(), Notification("c", "t", "b", 5)};
    LocalNotificationConfigState::SetConfig(config);
    EXPECT_EQ(push->CallsOf("SetupCategories").at(0)->categories.size(), 2u) << "the null category is left out";
    // The logged counts are those of the record as it came, null and incomplete entries included:
    // 3 and 4, although 2 categories and 1 notification get through.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[OnConfigChanged][LX-513] -> config.categories: 3"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[OnConfigChanged][LX-513] -> config.notifications: 4"));
    const auto schedules = push->CallsOf("ScheduleNotification");
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_EQ(schedules[0]->time->FireDate, LocalIn(5));
}

TEST_F(LocalNotificationsTest, EmptyCategoriesScheduleNothingThoughNotificationsAreListed) {
    BringUpHostWithService();
    AddCtrl();
    auto config = ValidConfig();
    config->categories->clear();
    LocalNotificationConfigState::SetConfig(config);
    EXPECT_EQ(ModuleLines(), std::vector<std::string>{"[OnConfigChanged][LX-513] -> config.categories is empty"});
    // Not even CancelAll is sent, so an invalid record leaves earlier reminders as they were.
    EXPECT_TRUE(push->calls.empty());
}

TEST_F(LocalNotificationsTest, TheSameRecordLaterReschedulesEverythingFromThen) {
    BringUpHostWithService();
    AddCtrl();
    const auto config = ValidConfig();
    LocalNotificationConfigState::SetConfig(config);
    // Taken as a copy, because clearing the recorded calls below destroys the one it came from.
    const DateTime firstReminder = push->CallsOf("ScheduleNotification").at(0)->time->FireDate;
    push->calls.clear();

    now = now + std::chrono::minutes(10);
    // The very same object is handed in again and is still handled in full; there is no shortcut
    // for an unchanged record. Fire dates count from the new time, ten minutes later than before.
    LocalNotificationConfigState::SetConfig(config);
    EXPECT_EQ(push->What(), (std::vector<std::string>{"CancelAll", "SetupCategories", "ScheduleNotification",
                                                      "ScheduleNotification"}));
    const auto schedules = push->CallsOf("ScheduleNotification");
    EXPECT_EQ(schedules[0]->time->FireDate, LocalIn(1440));
    EXPECT_EQ(schedules[0]->time->FireDate - firstReminder, std::chrono::minutes(10));
    EXPECT_EQ(schedules[1]->time->FireDate, LocalIn(30));
}

TEST_F(LocalNotificationsTest, NoMinutesFromNowFiresNow) {
    BringUpHostWithService();
    const auto ids = ScheduleLocalNotificationCmd::Execute("Lives are back", "Come and play!", "lives", 0);
    ASSERT_TRUE(ids.has_value());
    // The ids given out by the recording service come back through the command, so a caller can
    // later cancel by id.
    EXPECT_EQ(*ids, std::vector<std::string>{"id-1"});
    const auto& call = *push->CallsOf("ScheduleNotification").at(0);
    EXPECT_EQ(call.time->FireDate, now.ToLocalTime());
    EXPECT_EQ(call.request->Title, "Lives are back");
    EXPECT_EQ(call.request->Body, "Come and play!");
    EXPECT_EQ(call.request->CategoryId, "lives");
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[ScheduleLocalNotificationCmd][LX-513] -> Lives are back -> 0"));
}

TEST_F(LocalNotificationsTest, CancellingByIdHandsTheIdToTheService) {
    BringUpHostWithService();
    CancelLocalNotificationByIdCmd::Execute("id-7");
    ASSERT_EQ(push->What(), std::vector<std::string>{"Cancel"});
    EXPECT_EQ(push->calls[0].id, "id-7");
}

TEST_F(LocalNotificationsTest, AFailingCancelAllIsLoggedAndTheRestStillRuns) {
    // Names the service call that is to fail. The failed call still appears in the recorded list
    // below, so the list shows what was attempted, not what succeeded.
    push->failing = {"CancelAll"};
    BringUpHostWithService();
    AddCtrl();
    LocalNotificationConfigState::SetConfig(ValidConfig());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[CancelCurrentLocalNotificationsCmd] -> CancelAll failed on the device"));
    EXPECT_EQ(push->What(), (std::vector<std::string>{"CancelAll", "SetupCategories", "ScheduleNotification",
                                                      "ScheduleNotification"}));
}

TEST_F(LocalNotificationsTest, AFailingCategorySetupIsLoggedAndTheSchedulesStillRun) {
    push->failing = {"SetupCategories"};
    BringUpHostWithService();
    AddCtrl();
    LocalNotificationConfigState::SetConfig(ValidConfig());
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "[SetupLocalNotificationsCategoriesCmd] -> SetupCategories failed on the device"));
    // The command keeps the failure to itself, so the controller goes on and both complete
    // notifications are scheduled.
    EXPECT_EQ(push->CallsOf("ScheduleNotification").size(), 2u);
}

TEST_F(LocalNotificationsTest, AFailingScheduleIsLoggedAndAnswersNone) {
    push->failing = {"ScheduleNotification"};
    BringUpHostWithService();
    // None marks a failure, as opposed to a list of ids.
    EXPECT_EQ(ScheduleLocalNotificationCmd::Execute("t", "b", "c", 5), std::nullopt);
    EXPECT_EQ(log().Messages(LogLevel::Error),
              std::vector<std::string>{"[ScheduleLocalNotificationCmd][LX-513] -> ScheduleNotification failed on the device"});
}

TEST_F(LocalNotificationsTest, AFailingCancelByIdIsLogged) {
    push->failing = {"Cancel"};
    BringUpHostWithService();
    CancelLocalNotificationByIdCmd::Execute("id-1");
    EXPECT_EQ(log().Messages(LogLevel::Error),
              std::vector<std::string>{"[CancelLocalNotificationByIdCmd] -> Cancel failed on the device"});
}

TEST_F(LocalNotificationsTest, AFireDateOutsideTheCalendarIsAFailedSchedule) {
    BringUpHostWithService();
    // From today INT_MAX minutes (about 4,083 years) still lands inside the
    // calendar; counted back they fall before its start.
    EXPECT_EQ(ScheduleLocalNotificationCmd::Execute("t", "b", "c", INT_MIN), std::nullopt);
    // From the year 7000 the same 4,083 years lead to about 11083, beyond the end of the calendar,
    // so this covers the upper bound as the call before covers the lower.
    now = DateTime(7000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(ScheduleLocalNotificationCmd::Execute("t", "b", "c", INT_MAX), std::nullopt);
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"[ScheduleLocalNotificationCmd][LX-513] -> date-time arithmetic out of range",
                                        "[ScheduleLocalNotificationCmd][LX-513] -> date-time arithmetic out of range"}));
    // The info line is written before the fire date is computed, so it appears even for a schedule
    // that then fails.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[ScheduleLocalNotificationCmd][LX-513] -> t -> 2147483647"));
    EXPECT_TRUE(push->calls.empty());
}

TEST_F(LocalNotificationsTest, WithoutTheServiceTheCommandsLogAFailure) {
    // Called directly, the commands report the missing host as an error, while the controller
    // notes the same condition at info level and stops.
    EXPECT_EQ(ScheduleLocalNotificationCmd::Execute("t", "b", "c", 5), std::nullopt);
    CancelLocalNotificationByIdCmd::Execute("id-1");
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"[ScheduleLocalNotificationCmd][LX-513] -> HostBuilder.Instance is null",
                                        "[CancelLocalNotificationByIdCmd] -> HostBuilder.Instance is null"}));
}

TEST_F(LocalNotificationsTest, ARecordThatCameWhileDisabledWaitsForTheNext) {
    BringUpHostWithService();
    auto* ctrl = AddCtrl();
    ctrl->SetEnabled(false);
    LocalNotificationConfigState::SetConfig(ValidConfig());
    // Enabling the controller again does not replay the record it missed, and the extra frame
    // gives it the chance to do so. The empty module log shows that its handler did not run at
    // all.
    ctrl->SetEnabled(true);
    StepFrame();
    EXPECT_TRUE(push->calls.empty());
    EXPECT_TRUE(ModuleLines().empty());

    // The controller listens again after being enabled, so the next record is scheduled as usual.
    LocalNotificationConfigState::SetConfig(ValidConfig());
    EXPECT_EQ(push->CallsOf("ScheduleNotification").size(), 2u);
}

TEST_F(LocalNotificationsTest, TheCategoryRecordCopiesIntoItsRequestMemberByMember) {
    // The three texts differ from each other, so two members swapped in the copy would be noticed.
    const auto request = Category("c", "Name", "Text", true, true)->ToCategoryRequest();
    EXPECT_EQ(request.CategoryId, "c");
    EXPECT_EQ(request.CategoryName, "Name");
    EXPECT_EQ(request.CategoryDescription, "Text");
    EXPECT_TRUE(request.ShowBadge);
    EXPECT_TRUE(request.ShowInForeground);
}

}  // namespace
}  // namespace lexiburst
