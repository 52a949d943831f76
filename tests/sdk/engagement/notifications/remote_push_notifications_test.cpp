/*
 * Exercises the Android remote notification object through its inputs: callbacks sent as platform
 * messages, focus changes raised by the proxy, and the last intent held by the fake plugin. SetUp
 * connects handlers that collect opened ids, received notifications and tokens, and each test
 * compares those lists. Messages pass only once permission is granted, whereas the tests for
 * tokens and opened notifications run without it. Tests call Init() themselves, because it already
 * reads the intent and requests a token.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/platform/platform_messages.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/remote_push_notifications.h"
#include "tests/sdk/engagement/notifications/notifications_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using notifications_test::FakeNotificationCenter;
using notifications_test::FakePushPlugin;
using notifications_test::FakePushProxy;

constexpr const char* Callbacks = bfn::NotificationManagerCallbacksBehaviour::ObjectName;
// The raw intent text is appended directly to this prefix, without a space, and the tests compare
// the complete message.
constexpr const char* IntentError =
    "[BFNSDK][PushNotifications] Failed to deserialize notification intent data. Probably it contains wrong json "
    "string.Intent data: ";

class AndroidRemotePushNotificationsTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        bfn::AndroidNotificationCenter::Set(center);
        plugin.Register();
        remote.AddPushNotificationOpenedHandler([this](const bfn::NotificationData& n) { opened.push_back(n.NotificationId()); });
        remote.AddPushNotificationReceivedHandler([this](const bfn::NotificationData& n) { received.push_back(n); });
        remote.AddPushTokenChangedHandler([this](const std::string& token) { tokens.push_back(token); });
    }

    // Sends one callback and steps a frame, so the result can be checked at once. The text stays
    // empty for callbacks that carry no data, such as a failed token request.
    void Send(const char* method, const std::string& text = "") {
        engine::PlatformMessages::Send(Callbacks, method, text);
        StepFrame();
    }

    // Both settings are needed: while the saved flag is unset, the status is NotDetermined even if
    // the centre says Allowed.
    void Authorize() {
        proxy->data->SetPermissionWasRequested(true);
        center->permission = bfn::AndroidPermissionStatus::Allowed;
    }

    std::shared_ptr<FakeNotificationCenter> center = std::make_shared<FakeNotificationCenter>();
    std::shared_ptr<FakePushProxy> proxy = std::make_shared<FakePushProxy>();
    FakePushPlugin plugin;
    // Shared with remote, which reads its permission status from it. It has to be declared after
    // proxy and before remote, because each is built from the ones above it.
    std::shared_ptr<bfn::AndroidPushNotificationsPermissions> permissions =
        std::make_shared<bfn::AndroidPushNotificationsPermissions>(proxy);
    bfn::AndroidRemotePushNotifications remote{proxy, *bfn::LoggerFactory::Default(), permissions};
    std::vector<std::string> opened;
    std::vector<bfn::NotificationData> received;
    std::vector<std::string> tokens;
};

TEST_F(AndroidRemotePushNotificationsTest, StartsWithFocusAndATokenRequestAndKeepsEachTokenInThePushData) {
    remote.Init();
    EXPECT_EQ(remote.UserId(), "install-1");
    EXPECT_EQ(plugin.focusCalls, std::vector<bool>{true});
    EXPECT_EQ(plugin.tokenRequests, 1);
    EXPECT_FALSE(remote.PushToken());

    Send("OnTokenReceived", "token-abc");
    EXPECT_EQ(remote.PushToken(), "token-abc");
    // The token is kept in two places: the object returns it, and the push data stores it with
    // exactly one save per token received.
    EXPECT_EQ(proxy->data->PushToken(), "token-abc");
    EXPECT_EQ(proxy->saveCount, 1);
    EXPECT_EQ(tokens, std::vector<std::string>{"token-abc"});
}

TEST_F(AndroidRemotePushNotificationsTest, AFailedTokenIsAskedAgainAfterThreeSixAndNineSecondsThenNoMore) {
    remote.Init();
    // Each failure lengthens the wait by three seconds. For the first one, 28 steps of 0.1 s reach
    // about 2.8 s and no request may have gone out; three more steps pass 3 s and exactly one must
    // have. The margins leave room for the frame that Send() steps and for rounding.
    for (const int waitSeconds : {3, 6, 9}) {
        const int before = plugin.tokenRequests;
        Send("OnTokenFailedToReceive");
        StepFrames(static_cast<int>(waitSeconds * 10) - 2, 0.1);
        EXPECT_EQ(plugin.tokenRequests, before) << waitSeconds;
        StepFrames(3, 0.1);
        EXPECT_EQ(plugin.tokenRequests, before + 1) << waitSeconds;
    }
    Send("OnTokenFailedToReceive");
    // Steps 20 seconds, well past the 12 that a fourth wait of the same pattern would take. The
    // total of 4 is the request from Init plus the three retries.
    StepFrames(200, 0.1);
    EXPECT_EQ(plugin.tokenRequests, 4);
}

// Id 11 is reported during Init, and the focus event after it finds the same id and stays silent.
// Id 12 is set before focus is lost, which shows that losing focus does not read the intent; the
// next gain does. The plugin still hears of every focus change, including the one from Init.
TEST_F(AndroidRemotePushNotificationsTest, TheOpeningNotificationIsReportedOncePerId) {
    plugin.lastIntent = R"({"notification_id": 11, "channel_id": "news", "data": {"a": {"template_id": "t1"}}})";
    remote.Init();
    proxy->focus.Raise(true);
    EXPECT_EQ(opened, std::vector<std::string>{"11"});
    plugin.lastIntent = R"({"notification_id": 12})";
    proxy->focus.Raise(false);
    EXPECT_EQ(opened.size(), 1u);
    proxy->focus.Raise(true);
    EXPECT_EQ(opened, (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(plugin.focusCalls, (std::vector<bool>{true, true, false, true}));
}

TEST_F(AndroidRemotePushNotificationsTest, AnUnreadableLastIntentIsLoggedOnceAndOpensNothing) {
    // The three texts fail in different ways: one is not JSON, one has no id, and one has the id
    // as a string where a number is expected.
    for (const char* intent : {"not json", R"({"channel_id": "x"})", R"({"notification_id": "7"})"}) {
        log().Clear();
        opened.clear();
        plugin.lastIntent = intent;
        // A new object for each text, so that nothing remembered about the previous intent can
        // hide or add a log entry. Init and two gains of focus give it three occasions to read the
        // text, yet only one error is expected.
        bfn::AndroidRemotePushNotifications fresh{proxy, *bfn::LoggerFactory::Default(), permissions};
        fresh.AddPushNotificationOpenedHandler([this](const bfn::NotificationData& n) { opened.push_back(n.NotificationId()); });
        fresh.Init();
        proxy->focus.Raise(true);
        proxy->focus.Raise(true);
        EXPECT_TRUE(opened.empty()) << intent;
        EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{IntentError + std::string(intent)})
            << intent;
    }
}

TEST_F(AndroidRemotePushNotificationsTest, OnlyAnAuthorisedAppHearsMessages) {
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
    remote.Init();
    Send("OnMessageReceived", R"({"notification_id": 3})");
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][PushNotifications] Skipping OnPushNotificationReceived, permission status: NotDetermined"));
    // Granting permission does not bring back the message dropped before it: the list then holds
    // one entry, with id 4 and not 3.
    Authorize();
    Send("OnMessageReceived", R"({"notification_id": 4, "data": {"b": 1}})");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].NotificationId(), "4");
    EXPECT_FALSE(received[0].CategoryId());
    // The data has no "a" entry, so the payload is an empty object, not null.
    EXPECT_EQ(received[0].Payload(), engine::Json::object());
}

TEST_F(AndroidRemotePushNotificationsTest, ConversionKeepsWhatWasReadBeforeAFault) {
    struct Case {
        const char* text;
        std::string id;
        std::optional<std::string> category;
        engine::Json payload;
        bool logged;
    };
    // Fields are taken in turn, and a fault leaves the rest at their defaults. In the third case
    // "a" is a number, so id 5 and category "c" survive, the payload stays empty and the error is
    // logged. In the last case the text cannot be parsed at all, which leaves the default id "-1".
    // A missing "a", as in the second case, is no fault.
    const std::vector<Case> cases{
        {R"({"notification_id": 5, "channel_id": "c", "data": {"a": {"k": "v"}}})", "5", "c", {{"k", "v"}}, false},
        {R"({"notification_id": 5, "data": {}})", "5", std::nullopt, engine::Json::object(), false},
        {R"({"notification_id": 5, "channel_id": "c", "data": {"a": 3}})", "5", "c", engine::Json::object(), true},
        {"[1,", "-1", std::nullopt, engine::Json::object(), true},
    };
    for (const Case& c : cases) {
        log().Clear();
        const bfn::NotificationData data = remote.Convert(c.text);
        EXPECT_EQ(data.NotificationId(), c.id) << c.text;
        EXPECT_EQ(data.CategoryId(), c.category) << c.text;
        EXPECT_EQ(data.Payload(), c.payload) << c.text;
        EXPECT_EQ(log().Contains(engine::LogLevel::Error, IntentError + std::string(c.text)), c.logged) << c.text;
    }
}

}  // namespace
