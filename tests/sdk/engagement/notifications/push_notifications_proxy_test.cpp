/*
 * Runs the push module with its real host proxy and checks the token submissions that reach a
 * loopback HTTP server. Permission changes come from the fake notification centre, tokens from
 * engine messages and returns to the app from the focus event; the proxy turns them into POST
 * requests. The remaining tests cover which endpoints are accepted, how the record is stored in
 * its file and how lifecycle events are passed on. Each test that submits calls Start first, as
 * that builds the proxy and initialises the module.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/platform/platform_messages.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/engagement/notifications/push_notifications.h"
#include "sdk/engagement/notifications/push_notifications_proxy.h"
#include "tests/sdk/core/http_test_fixture.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/sdk/engagement/notifications/notifications_test_support.h"

namespace {

using bfn::AndroidPermissionStatus;
using notifications_test::FakeAppInfo;
using notifications_test::ScriptedLifecycleEvents;
using notifications_test::FakeNotificationCenter;
using notifications_test::FakePushPlugin;

constexpr const char* SubmitPath = "/api/push_tokens/submit";

// The whole push module over a real host proxy, submitting to the loopback
// server; the phone's package and the push plug-in are fakes.
class HostPushNotificationsProxyTest : public http_test::HttpTest {
protected:
    void SetUp() override {
        // The message for a missing endpoint is checked along with the errors, so Info lines must
        // be let through.
        SetSdkLogLevel(bfn::LogLevel::Info);
        // The fakes are put in place before Start, so the module finds them when it is created and
        // initialised.
        bfn::AndroidNotificationCenter::Set(center);
        plugin.Register();
        server.Route("POST", SubmitPath, lexiburst::test::ScriptedResponse(200, "{}", "application/json"));
    }

    bfn::PushServiceEndpoints Loopback() const { return {server.BaseUrl(), server.BaseUrl()}; }

    // Builds a proxy alone, without the module on top, for tests that look only at its endpoints,
    // its data or its events.
    std::shared_ptr<bfn::HostPushNotificationsProxy> MakeProxy(bfn::PushServiceEndpoints endpoints) {
        auto source = std::make_shared<bfn::PersistentDataSource<bfn::HostPushNotificationsData>>(
            bfn::PushNotificationsConstants::PushNotificationsDataPath(),
            bfn::PushNotificationsConstants::DefaultPushNotificationsData());
        return std::make_shared<bfn::HostPushNotificationsProxy>(*bfn::LoggerFactory::Default(), appInfo, lifecycle,
                                                                 nullptr, std::move(source),
                                                                 bfn::LoggerFactory::Default()->GetLogger(),
                                                                 std::move(endpoints));
    }

    void Start(bfn::PushServiceEndpoints endpoints) {
        proxy = MakeProxy(std::move(endpoints));
        push = bfn::PushNotificationsFactory::Create(proxy, nullptr, *bfn::LoggerFactory::Default());
        push->Init();
    }

    // Sets the answer to the request as well as the status read later, so that the focus checks
    // after it still find a denial.
    void Deny() {
        center->request->status = AndroidPermissionStatus::Denied;
        center->permission = AndroidPermissionStatus::Denied;
        const auto asked = push->AskForPermissionsAsync();
        // The request's status is already final, so one frame is expected to be enough for the
        // asking to complete.
        StepFrame();
        ASSERT_TRUE(asked.IsCompleted());
    }

    // Parses the body of the request at that index; at() throws if it has not arrived, so wait
    // with RequestsArrive first.
    engine::Json Body(std::size_t index) const { return engine::Json::parse(server.Requests().at(index).body); }

    // Waits for at least this many requests. Tests that care about surplus ones compare the exact
    // count afterwards.
    bool RequestsArrive(std::size_t count) {
        return FramesUntil([&] { return server.RequestCount() >= count; });
    }

    std::filesystem::path DataFile() { return dataDir() / "PushNotifications" / "PushNotificationsData.json"; }

    std::shared_ptr<FakeAppInfo> appInfo = std::make_shared<FakeAppInfo>();
    // Declared before the proxy and the module. Members are destroyed in reverse order, so the
    // fixture lets go of those two before the events they subscribe to.
    ScriptedLifecycleEvents lifecycle;
    std::shared_ptr<FakeNotificationCenter> center = std::make_shared<FakeNotificationCenter>();
    FakePushPlugin plugin;
    std::shared_ptr<bfn::HostPushNotificationsProxy> proxy;
    std::shared_ptr<bfn::IPushNotifications> push;
};

TEST_F(HostPushNotificationsProxyTest, ADenialSubmitsNoTokenAndALaterAuthorisationSubmitsTheStoredOne) {
    Start(Loopback());
    Deny();
    ASSERT_TRUE(RequestsArrive(1));
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, SubmitPath);
    EXPECT_EQ(request.HeaderValues("Content-Type"), std::vector<std::string>{"application/json"});
    // The submission is expected to carry neither a signature nor an authorization header.
    EXPECT_FALSE(request.Header("Signature"));
    EXPECT_FALSE(request.Header("Authorization"));
    const engine::Json denied = Body(0);
    std::vector<std::string> keys;
    // The keys are compared in the order they were written, so a reordered body fails the test as
    // well as a missing or additional field.
    for (const auto& [key, value] : denied.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"app_id", "install_id", "push_token", "permission_level", "os",
                                              "build_variant"}));
    EXPECT_EQ(denied["app_id"], "app-1");
    EXPECT_EQ(denied["install_id"], "install-1");
    // The field is present with null, not left out, when there is no token.
    EXPECT_TRUE(denied["push_token"].is_null());
    EXPECT_EQ(denied["permission_level"], "Denied");
    EXPECT_EQ(denied["build_variant"], "release");

    // A token while denied is kept, not sent; the authorisation found on
    // return from the settings sends it.
    engine::PlatformMessages::Send(bfn::NotificationManagerCallbacksBehaviour::ObjectName, "OnTokenReceived", "tok-1");
    StepFrame();
    center->permission = AndroidPermissionStatus::Allowed;
    lifecycle.focus.Raise(true);
    ASSERT_TRUE(RequestsArrive(2));
    // RequestsArrive accepts more than two, so the exact count shows that the token received while
    // denied caused no request of its own.
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(Body(1)["push_token"], "tok-1");
    EXPECT_EQ(Body(1)["permission_level"], "Authorized");
}

// The sender compares the pair of token and permission with the last one. Here the first request
// comes from the denial and the second from the authorisation; the repeated focus events in
// between add none.
TEST_F(HostPushNotificationsProxyTest, NothingIsSentForTheStartingPairOrTwiceForTheSamePair) {
    Start(Loopback());  // no token, not determined: the sender's starting pair
    Deny();
    lifecycle.focus.Raise(true);  // still denied: the same pair again
    lifecycle.focus.Raise(true);
    engine::PlatformMessages::Send(bfn::NotificationManagerCallbacksBehaviour::ObjectName, "OnTokenReceived", "tok-2");
    StepFrame();
    center->permission = AndroidPermissionStatus::Allowed;
    lifecycle.focus.Raise(true);  // the fence: this one is due
    ASSERT_TRUE(RequestsArrive(2));
    // By the time the last submission has arrived, an unwanted earlier one would be expected to
    // show up too, so checking the count here needs no fixed waiting time.
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(Body(0)["permission_level"], "Denied");
    EXPECT_EQ(Body(1)["permission_level"], "Authorized");
}

TEST_F(HostPushNotificationsProxyTest, StagingSubmitsToTheStagingEndpoint) {
    // Set before Start, so the proxy is built with the staging environment already in place.
    appInfo->environment = bfn::Environment::Staging;
    // The first endpoint uses a port where connections are refused and the second is the server. A
    // request arriving at all therefore proves that the second, staging one was chosen.
    Start({"http://127.0.0.1:" + std::to_string(lexiburst::test::LoopbackServer::RefusedPort()), server.BaseUrl()});
    Deny();
    ASSERT_TRUE(RequestsArrive(1));
    EXPECT_EQ(Body(0)["permission_level"], "Denied");
}

TEST_F(HostPushNotificationsProxyTest, EndpointsMustBeSecureOrOnThisMachine) {
    struct Case {
        std::string endpoint;
        bool accepted;
        // Null means that the case checks acceptance only, and not what is logged.
        const char* line;
    };
    const std::vector<Case> cases{
        {"", false, "Push token submission is off: no push-service endpoint is set"},
        {"http://push.example.com", false,
         "Push token submission is off: the push-service endpoint must be an https address, not "
         "\"http://push.example.com\""},
        {"ftp://127.0.0.1", false, nullptr},
        {"not a uri", false, nullptr},
        {"https://push.example.com", true, nullptr},
        {"http://localhost:8080", true, nullptr},
        {"http://127.0.0.1:9", true, nullptr},
    };
    for (const Case& c : cases) {
        log().Clear();
        // The same address is given for both endpoints, so the result does not depend on the
        // environment.
        const auto made = MakeProxy({c.endpoint, c.endpoint});
        EXPECT_EQ(made->CanSubmit(), c.accepted) << c.endpoint;
        if (c.line) {
            // Exactly one line is expected, so building a proxy must not log the refusal twice.
            EXPECT_EQ(log().Entries().size(), 1u) << c.endpoint;
            // Either level is accepted, because a missing endpoint and a bad one need not be
            // logged alike.
            EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, c.line) ||
                        log().ContainsSubstring(engine::LogLevel::Error, c.line))
                << c.endpoint;
        }
    }
}

TEST_F(HostPushNotificationsProxyTest, WithNoEndpointNothingIsSent) {
    Start({"", ""});
    Deny();
    // Frames are given for a request to go out, as nothing else marks the end of a submission that
    // should not happen.
    StepFrames(5);
    EXPECT_FALSE(proxy->CanSubmit());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HostPushNotificationsProxyTest, TheFirstSaveOfAFirstRunWritesAllThreeKeys) {
    Start(Loopback());
    // Reading the default record must not create the file; only the save caused by setting up the
    // categories does.
    EXPECT_EQ(proxy->GetPushNotificationsData()->PushToken(), "");
    EXPECT_FALSE(std::filesystem::exists(DataFile()));
    push->SetupCategories({bfn::CategoryRequest("lives")});
    const engine::Json saved = engine::Json::parse(sdk_test::ReadBytes(DataFile()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"registered_category_ids", "permission_was_requested", "push_token"}));
    EXPECT_EQ(saved["registered_category_ids"], engine::Json::array({"lives"}));
    // The unset token is stored as an empty string, although a submission without a token sends
    // null.
    EXPECT_EQ(saved["push_token"], "");
}

TEST_F(HostPushNotificationsProxyTest, AnUnreadableDataFileIsLoggedAndTheDefaultRecordUsed) {
    std::filesystem::create_directories(DataFile().parent_path());
    // The temporary stream closes the file at the end of this statement, so the broken text is on
    // disk before the proxy is built.
    std::ofstream(DataFile()) << "{broken";
    const auto made = MakeProxy(Loopback());
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error,
                                        "Failed to load push notifications data from storage. Error code: "));
    // The proxy is still usable after the failed load and starts from an empty list of categories.
    EXPECT_EQ(made->GetPushNotificationsData()->RegisteredCategoryIds(), std::vector<std::string>{});
}

TEST_F(HostPushNotificationsProxyTest, FocusAndFrameEventsAreHandedOnUnchanged) {
    const auto made = MakeProxy(Loopback());
    std::vector<bool> focus;
    std::vector<float> deltas;
    made->AddApplicationFocusHandler([&](bool f) { focus.push_back(f); });
    made->AddUpdateHandler([&](float d) { deltas.push_back(d); });
    lifecycle.focus.Raise(false);
    lifecycle.update.Raise(0.25f);
    EXPECT_EQ(focus, std::vector<bool>{false});
    // 0.25 has an exact binary form, so comparing the floats for equality is sound.
    EXPECT_EQ(deltas, std::vector<float>{0.25f});
}

}  // namespace
