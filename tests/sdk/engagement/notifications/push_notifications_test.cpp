/*
 * Runs the push notification service against a fake notification centre, plugin and proxy, and
 * checks what comes out: log lines, analytics event names, handler calls and submissions to the
 * proxy. The first fixture builds the whole service with Start(), after a test has prepared the
 * fakes, because start-up already reads the last intent and asks for a token. Input then arrives
 * as platform messages, centre events or permission answers. The second fixture drives the token
 * sender alone, to pin down its log masking and its rule that an unchanged pair of token and
 * status is not sent again.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/core/device/operating_system_provider.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/push_notifications.h"
#include "tests/sdk/engagement/notifications/notifications_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::AndroidPermissionStatus;
using bfn::PermissionStatus;
using notifications_test::FakeNotificationCenter;
using notifications_test::FakePushPlugin;
using notifications_test::FakePushProxy;

// The names of the events the typed sends build, in order.
class EventNames final : public bfn::IAnalytics {
public:
    std::shared_ptr<bfn::IEventCounter> EventCounter() override { return nullptr; }
    void Init() override {}
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override { names.push_back(event->Name); }
    void AddDecorators(const bfn::HandlerList<bfn::IAnalyticsDecorator>&, const std::vector<std::string>&) override {}
    void AddSinks(const bfn::HandlerList<bfn::IAnalyticsSink>&, const std::vector<std::string>&) override {}
    void AddPreprocessors(const bfn::HandlerList<bfn::IAnalyticsPreprocessor>&, const std::vector<std::string>&) override {}
    void AddPostprocessors(const bfn::HandlerList<bfn::IAnalyticsPostprocessor>&,
                           const std::vector<std::string>&) override {}
    std::vector<std::string> names;
};

class PushNotificationsTest : public lexiburst::test::EngineTest {
protected:
    // The centre and the plugin are in place before Start() runs, since Init already calls the
    // plugin for a token. Level Info is set because several tests look for Info messages in the
    // log.
    void SetUp() override {
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        bfn::AndroidNotificationCenter::Set(center);
        plugin.Register();
    }

    // Kept apart from SetUp so that a test can first set plugin.lastIntent or register another
    // plugin class, which must be there when Init runs.
    void Start() {
        push = bfn::PushNotificationsFactory::Create(proxy, analytics, *bfn::LoggerFactory::Default());
        push->Init();
    }

    void Authorize() {
        proxy->data->SetPermissionWasRequested(true);
        center->permission = AndroidPermissionStatus::Allowed;
    }

    // Addresses the callbacks object by name, the way the platform side reports a message, then
    // steps one frame so that the effects can be checked right after the call.
    void Message(const std::string& text) {
        engine::PlatformMessages::Send(bfn::NotificationManagerCallbacksBehaviour::ObjectName, "OnMessageReceived", text);
        StepFrame();
    }

    std::shared_ptr<FakeNotificationCenter> center = std::make_shared<FakeNotificationCenter>();
    std::shared_ptr<FakePushProxy> proxy = std::make_shared<FakePushProxy>();
    std::shared_ptr<EventNames> analytics = std::make_shared<EventNames>();
    FakePushPlugin plugin;
    // Declared last, so this reference is released before the fakes the service was built on.
    std::shared_ptr<bfn::IPushNotifications> push;
};

// The starting pair is no token with NotDetermined. Start-up asks the plugin for a token, but
// until one arrives or the status changes the pair is the same, so submissions stays empty.
TEST_F(PushNotificationsTest, StartsInOrderAndSendsNothingForTheStartingPair) {
    Start();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][PushNotifications] Init in progress"));
    EXPECT_EQ(plugin.tokenRequests, 1);
    EXPECT_TRUE(proxy->submissions.empty());
    EXPECT_EQ(push->PermissionStatus(), PermissionStatus::NotDetermined);
    EXPECT_EQ(push->UserId(), "install-1");
}

TEST_F(PushNotificationsTest, ALateOpenedSubscriberGetsTheLaunchNotification) {
    plugin.lastIntent = R"({"notification_id": 9, "data": {"a": {"template_id": "t9"}}})";
    Start();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][PushNotifications] Push Notification Opened."));
    EXPECT_EQ(analytics->names, std::vector<std::string>{"PushNotification_Opened"});
    std::vector<std::string> heard;
    // Added only after Start() has logged the opening and sent its event, so heard can be filled
    // only by handing the kept notification to the new handler during the call itself. The numeric
    // id 9 of the intent comes out as the string "9".
    push->AddPushNotificationOpenedHandler([&](const bfn::NotificationData& n) { heard.push_back(n.NotificationId()); });
    EXPECT_EQ(heard, std::vector<std::string>{"9"});
}

TEST_F(PushNotificationsTest, ProvisionalDropsARemoteMessageButCountsALocalOne) {
    // The package never reports Provisional; a permissions object that does
    // stands in for the platforms that have it.
    class Provisional final : public bfn::EnginePushNotificationsPermissions {
    public:
        using EnginePushNotificationsPermissions::EnginePushNotificationsPermissions;
        engine::Task<bfn::PermissionStatus> RequestPermission() override {
            return engine::Task<bfn::PermissionStatus>::FromResult(bfn::PermissionStatus::Provisional);
        }
        bfn::PermissionStatus PermissionStatus() override { return bfn::PermissionStatus::Provisional; }
    };
    // The service is put together by hand because the factory used in Start() takes no permissions
    // object. The same instance goes to the remote part and to the service, so both see
    // Provisional.
    auto permissions = std::make_shared<Provisional>(proxy);
    auto local = bfn::LocalNotificationsFactory::Create(proxy, *bfn::LoggerFactory::Default());
    auto remote = bfn::RemoteNotificationsFactory::Create(proxy, *bfn::LoggerFactory::Default(), permissions);
    push = std::make_shared<bfn::PushNotifications>(permissions, remote, local,
                                                    std::make_shared<bfn::PushTokenSender>(proxy, *bfn::LoggerFactory::Default()),
                                                    analytics, *bfn::LoggerFactory::Default());
    push->Init();
    // Drops whatever Init sent, so that the checks below see only what the two notifications
    // cause.
    analytics->names.clear();
    // Comes in on the remote path, where Provisional is not enough: no received event may follow.
    Message(R"({"notification_id": 1})");
    EXPECT_TRUE(analytics->names.empty());
    // Comes in through the centre's own event, which is the local path. The single name expected
    // afterwards therefore belongs to notification 2, not to the remote notification 1.
    center->received.Raise(FakeNotificationCenter::Notification(2));
    EXPECT_EQ(analytics->names, std::vector<std::string>{"PushNotification_Received"});
}

TEST_F(PushNotificationsTest, PermissionChangesAreReportedAndSentToAnalytics) {
    Start();
    std::vector<PermissionStatus> changes;
    push->AddPermissionStatusChangedHandler([&](PermissionStatus s) { changes.push_back(s); });
    // Two values have to agree here: the request status is what the pending request waits on, and
    // the centre's permission is what a status query reads. Both are set before asking, so one
    // frame is enough to finish.
    center->request->status = AndroidPermissionStatus::Allowed;
    center->permission = AndroidPermissionStatus::Allowed;
    const auto asked = push->AskForPermissionsAsync();
    StepFrame();
    ASSERT_TRUE(asked.IsCompleted());
    EXPECT_TRUE(asked.Result());
    EXPECT_EQ(changes, std::vector<PermissionStatus>{PermissionStatus::Authorized});
    EXPECT_EQ(analytics->names, std::vector<std::string>{"PushNotification_Permission_Authorized"});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][PushNotifications] Permission status changed to Authorized"));
    // The pair went from no token with NotDetermined to no token with Authorized. A change of
    // status alone is enough for a submission, and it goes out with the token left empty.
    ASSERT_EQ(proxy->submissions.size(), 1u);
    EXPECT_FALSE(proxy->submissions[0].pushToken);
    EXPECT_EQ(proxy->submissions[0].permissionLevel, "Authorized");
    EXPECT_EQ(proxy->submissions[0].os, bfn::OperatingSystemDescription());
}

TEST_F(PushNotificationsTest, OpeningTheSettingsCallsThePluginAndAFailureIsOnlyLogged) {
    int opened = 0;
    engine::PluginClass settings;
    settings.StaticMethod("open", [&](const engine::PluginArgs&) {
        ++opened;
        return engine::PluginValue{};
    });
    engine::PlatformPlugins::RegisterClass(bfn::PushNotifications::SettingsPluginClassName, std::move(settings));
    Start();
    push->OpenNativeNotificationSettings();
    EXPECT_EQ(opened, 1);
    // With the class gone, the second call has nothing to reach. It also takes away the lambda
    // that refers to the local counter before that counter goes out of scope.
    engine::PlatformPlugins::UnregisterClass(bfn::PushNotifications::SettingsPluginClassName);
    EXPECT_NO_THROW(push->OpenNativeNotificationSettings());
    // The log is counted over the whole test, so exactly one entry also shows that Start() and the
    // first, successful call logged no exception.
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 1u);
}

// Uses the sender without the service around it, so each submission in the proxy comes from a
// direct SendPushToken call.
class PushTokenSenderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info); }
    std::shared_ptr<FakePushProxy> proxy = std::make_shared<FakePushProxy>();
    // Must stay below proxy: members are initialised in the order of their declaration, and this
    // one is built from it.
    bfn::PushTokenSender sender{proxy, *bfn::LoggerFactory::Default()};
};

// The token has 30 characters. The log shows the first six, an ellipsis and the length, while the
// submission must carry all 30. The substring check covers the Info log as a whole, so the full
// token may not slip out in another message of that level either.
TEST_F(PushTokenSenderTest, TheTokenIsLoggedMaskedButSentWhole) {
    const std::string token = "abcdefghijklmnopqrstuvwxyz0123";
    sender.SendPushToken(token, PermissionStatus::Authorized);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][PushNotifications] Send push token, token: abcdef\u2026(30 characters), "
                               "permission status: Authorized"));
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Info, token));
    ASSERT_EQ(proxy->submissions.size(), 1u);
    EXPECT_EQ(proxy->submissions[0].pushToken, token);
    EXPECT_EQ(proxy->submissions[0].appId, "app-1");
    EXPECT_EQ(proxy->submissions[0].installId, "install-1");
    EXPECT_EQ(proxy->submissions[0].buildVariant, "release");
}

// A missing token reads "none". The 5-character token shows its length but none of its text, since
// a six-character prefix would reveal it entirely; the 13-character one shows "012345" and its
// length. The cases leave open at which length between 5 and 13 the prefix begins to appear.
TEST_F(PushTokenSenderTest, MaskedTokens) {
    struct Case {
        std::optional<std::string> token;
        std::string masked;
    };
    for (const Case& c : {Case{std::nullopt, "none"}, Case{"short", "\u2026(5 characters)"},
                          Case{"0123456789abc", "012345\u2026(13 characters)"}})
        EXPECT_EQ(bfn::PushTokenSender::MaskedToken(c.token), c.masked) << c.token.value_or("none");
}

// Five calls give two submissions. The first equals the starting pair and is dropped, the second
// changes the status to Denied and is sent, the third repeats it, the fourth adds token "t" and is
// sent, and the fifth repeats that. The comparison covers both values, so a change in either one
// is enough.
TEST_F(PushTokenSenderTest, OnlyAChangedPairIsSent) {
    sender.SendPushToken(std::nullopt, PermissionStatus::NotDetermined);
    sender.SendPushToken(std::nullopt, PermissionStatus::Denied);
    sender.SendPushToken(std::nullopt, PermissionStatus::Denied);
    sender.SendPushToken("t", PermissionStatus::Denied);
    sender.SendPushToken("t", PermissionStatus::Denied);
    ASSERT_EQ(proxy->submissions.size(), 2u);
    EXPECT_EQ(proxy->submissions[0].permissionLevel, "Denied");
    EXPECT_EQ(proxy->submissions[1].pushToken, "t");
}

}  // namespace
