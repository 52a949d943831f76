/*
 * Follows a support screen from opening to closing, with a fake SDK in place of the real one.
 * Opening creates a screen object, waits for the SDK to finish starting, and then shows the ticket
 * form or help centre. Once the SDK says that support has opened, the manager passes on stored
 * credentials and hidden fields, whose ids come from a CSV matched by field name. Other SDK events
 * become analytics interactions or destroy the screen. The fake's static "next" values are set
 * before a screen is opened, and its events are raised by hand.
 */
#include "sdk/engagement/haptics_consent_support/zendesk_manager.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform_requests.h"
#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/haptics_consent_support/zendesk_composer.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/sdk/engagement/haptics_consent_support/zendesk_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::ZendeskInitializationStatus;
using engine::LogLevel;
using zendesk_test::FakeZendeskSdk;

// Keeps the screen interactions as text, data followed by payload, and ignores other events so
// that analytics' own traffic does not disturb the comparisons.
class KeepingSink final : public bfn::IAnalyticsSink {
public:
    void Initialize() override {}
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override {
        if (event->Name != "Screen_Interaction") return;
        interactions.push_back(bfn::ToJson(event->Data).dump() + bfn::ToJson(event->Payload).dump());
    }
    std::vector<std::string> interactions;
};

// Builds the text that KeepingSink stores for one interaction. The names go in unescaped and the
// comparison is by exact text, so key order counts and names must not contain quotes.
std::string Interaction(const std::string& screen, const std::string& element) {
    return R"({"screen_name":")" + screen + R"("}{"source":null,"screen_element":")" + element + R"("})";
}

// A file that cannot be opened gives an empty string here rather than a failure, so a wrong path
// shows up later as missing field ids.
std::string FixtureCsv() {
    std::ifstream file(lexiburst::test::TestEnvironment::SourceDir() /
                       "tests/sdk/engagement/haptics_consent_support/fixture/CustomFields.csv");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ZendeskManagerTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Has to come before Build, because the composer already looks for the template when it is
        // constructed.
        zendesk_test::RegisterFakeTemplate();
        FakeZendeskSdk::nextCsv = FixtureCsv();
        engine::PlatformRequests::SetDeviceModel("Pixel 9");
        loggerFactory.Settings().SetLogLevel(bfn::LogLevel::Info);
        analytics->AddSinks({sink}, {"Global"});
        analytics->Init();
    }

    // Makes a new composer and manager on each call. A second call therefore acts like a restart:
    // what it knows of earlier credentials comes from the stored file.
    std::shared_ptr<bfn::ZendeskManager> Build() {
        bfn::ZendeskComposer composer(appInfo, std::make_shared<zendesk_test::FakeDeviceInfo>(),
                                      std::make_shared<app_info_test::FakeAdvertisingIdManager>(),
                                      std::make_shared<app_info_test::FakeLocalizationService>(), loggerFactory,
                                      analytics);
        return std::dynamic_pointer_cast<bfn::ZendeskManager>(composer.ZendeskManager());
    }

    // Opens a ticket and lets the SDK finish its start with the status.
    FakeZendeskSdk& OpenTicket(bfn::ZendeskManager& manager,
                               ZendeskInitializationStatus status = ZendeskInitializationStatus::Initialised) {
        // Kept in the fixture so that a test can check how the opening ended after this helper has
        // returned.
        task = manager.OpenSupportTicket();
        EXPECT_FALSE(FakeZendeskSdk::made.empty());
        auto& sdk = *FakeZendeskSdk::made.back();
        sdk.FinishInitialization(status);
        // The opening continues on the frame after the SDK reports its status; without this step
        // no screen would be open yet.
        StepFrame();
        return sdk;
    }

    // Writes the file as an earlier run would have left it; the tests call this before Build.
    void StoreCredentials(const std::string& json) {
        std::filesystem::create_directories(dataDir() / "Zendesk");
        std::ofstream(dataDir() / "Zendesk/ZendeskData.json") << json;
    }

    bool HasError(const std::string& message) const {
        // The cast is needed because log() is not const. The match is by substring, so the message
        // may sit inside a longer line.
        return const_cast<ZendeskManagerTest*>(this)->log().ContainsSubstring(LogLevel::Error, message);
    }
    bool HasWarning(const std::string& message) const {
        return const_cast<ZendeskManagerTest*>(this)->log().ContainsSubstring(LogLevel::Warning, message);
    }

    bfn::LoggerFactory loggerFactory;
    std::shared_ptr<zendesk_test::FakeAppInfo> appInfo = std::make_shared<zendesk_test::FakeAppInfo>();
    std::shared_ptr<bfn::Analytics> analytics = analytics_test::MakeAnalytics(std::make_shared<analytics_test::FakeProxy>());
    std::shared_ptr<KeepingSink> sink = std::make_shared<KeepingSink>();
    engine::Task<> task;
};

TEST_F(ZendeskManagerTest, ATicketGetsTheStoredCredentialsAndTheFieldsByTheirCsvIds) {
    StoreCredentials(R"({"name":"Ada","email":"ada@example.org"})");
    auto manager = Build();
    manager->AddCustomField("Level", [] { return std::string("12"); });
    manager->AddCustomField("Subject", [] { return std::string("never sent"); });
    auto& sdk = OpenTicket(*manager);
    EXPECT_TRUE(manager->IsOpened());
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(sdk.opened, std::vector<std::string>{"request:"});

    // Credentials and fields are passed on this event, not when the request screen opens.
    sdk.supportOpened.Raise();
    EXPECT_EQ(sdk.credentials, std::vector<std::string>{"ada@example.org|Ada"});
    // The ten built-in fields and Level. Subject has no id in the CSV, so it is left out and
    // reported as an error.
    ASSERT_EQ(sdk.invisibleFields.size(), 11u);
    EXPECT_EQ(sdk.invisibleFields.at(360001), "player-42");
    EXPECT_EQ(sdk.invisibleFields.at(360003), "Pixel 9");
    EXPECT_EQ(sdk.invisibleFields.at(360009), "2.4.1 (517)");
    EXPECT_EQ(sdk.invisibleFields.at(360011), "12");
    EXPECT_FALSE(sdk.invisibleFields.contains(100));
    // The two mismatches differ in weight: a name found just in the CSV gives a warning, a name
    // found just in code an error. Device is in both and gives no error.
    EXPECT_TRUE(HasWarning(
        "Field 'Legacy' exists in CSV but is not provided in code. Add it via AddCustomField if needed."));
    EXPECT_TRUE(HasError("Custom field 'Subject' is defined in code but missing from CSV."));
    EXPECT_FALSE(HasError("Custom field 'Device'"));
}

// The CSV names two fields, so the other built-in ones have no id. They are dropped one by one
// without holding back User and Device.
TEST_F(ZendeskManagerTest, ACsvWithoutALanguageLineReportsLanguageAndSendsTheRest) {
    FakeZendeskSdk::nextCsv = "Title,Field ID\nUser,1\nDevice,2\n";
    auto manager = Build();
    auto& sdk = OpenTicket(*manager);
    sdk.supportOpened.Raise();
    EXPECT_EQ(sdk.invisibleFields, (std::map<std::int64_t, std::string>{{1, "player-42"}, {2, "Pixel 9"}}));
    EXPECT_TRUE(HasError("Custom field 'Language' is defined in code but missing from CSV."));
}

struct CredentialsCase {
    const char* name;
    const char* stored;  // none: no file
    bool authenticatedBefore;
    // Entries have the form "email|name", as the fake records them.
    std::vector<std::string> passed;
};

// Both name and e-mail must be non-empty. Credentials are also held back when the SDK says the
// user was authenticated before. The hidden fields go out once in each case, whether or not
// credentials do.
TEST_F(ZendeskManagerTest, CredentialsArePassedOnlyWhenCompleteAndNotAuthenticatedBefore) {
    const CredentialsCase cases[] = {
        {"complete", R"({"name":"Ada","email":"a@b.c"})", false, {"a@b.c|Ada"}},
        {"empty name", R"({"name":"","email":"a@b.c"})", false, {}},
        {"empty e-mail", R"({"name":"Ada","email":""})", false, {}},
        {"authenticated before", R"({"name":"Ada","email":"a@b.c"})", true, {}},
        {"nothing stored", nullptr, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the case before; otherwise "nothing stored" would find old
        // credentials.
        std::filesystem::remove_all(dataDir() / "Zendesk");
        if (c.stored != nullptr) StoreCredentials(c.stored);
        FakeZendeskSdk::nextAuthenticatedBefore = c.authenticatedBefore;
        auto manager = Build();
        auto& sdk = OpenTicket(*manager);
        sdk.supportOpened.Raise();
        EXPECT_EQ(sdk.credentials, c.passed);
        EXPECT_EQ(sdk.invisibleFieldsCalls, 1);
        sdk.closed.Raise();
    }
}

TEST_F(ZendeskManagerTest, ADuplicateFieldAndBadRowsAreNamedAndTheRestGoes) {
    FakeZendeskSdk::nextCsv = "Title,Type,Field ID\r\nUser,text,1\r\nDevice,text\r\nOS,text,12x\r\n\r\nLevel,int,4\r\n";
    auto manager = Build();
    manager->AddCustomField("Level", [] { return std::string("first"); });
    manager->AddCustomField("Level", [] { return std::string("second"); });
    auto& sdk = OpenTicket(*manager);
    sdk.supportOpened.Raise();
    EXPECT_EQ(sdk.invisibleFields, (std::map<std::int64_t, std::string>{{1, "player-42"}, {4, "first"}}));
    EXPECT_TRUE(HasError("Custom field 'Level' is already defined; the first definition is kept."));
    EXPECT_TRUE(HasWarning("Zendesk custom fields CSV line 3 has no 'Field ID' column and is skipped."));
    EXPECT_TRUE(HasWarning(
        "Zendesk custom fields CSV line 4 has the field id '12x', which is not a 64-bit integer, and is skipped."));
}

// Without a CSV, or without its id column, the SDK still gets one call with an empty set, so a
// ticket opens as usual. The two causes have separate warnings.
TEST_F(ZendeskManagerTest, NoCsvOrNoIdColumnSendsNoHiddenFields) {
    const std::optional<std::string> cases[] = {std::nullopt, std::string("Title,Type\nUser,text\n")};
    for (const auto& csv : cases) {
        FakeZendeskSdk::nextCsv = csv;
        auto manager = Build();
        auto& sdk = OpenTicket(*manager);
        sdk.supportOpened.Raise();
        EXPECT_TRUE(sdk.invisibleFields.empty());
        EXPECT_EQ(sdk.invisibleFieldsCalls, 1);
        sdk.closed.Raise();
    }
    EXPECT_TRUE(HasWarning("Zendesk custom fields CSV file could not be loaded."));
    EXPECT_TRUE(HasWarning("Zendesk custom fields CSV has no 'Field ID' column; no hidden fields are sent."));
}

TEST_F(ZendeskManagerTest, TheHelpCentreOverATicketDestroysTheTicketFirst) {
    auto manager = Build();
    OpenTicket(*manager);
    // The Ref turns false once its object is destroyed, which lets the test see the ticket go
    // without touching a dead object.
    engine::Ref<engine::SceneObject> ticket = manager->ZendeskInstance();
    ASSERT_TRUE(ticket);
    auto help = manager->OpenHelpCenter();
    // True straight after the call, with no frame in between: the old screen is gone before the
    // new one has started.
    EXPECT_FALSE(ticket);
    ASSERT_EQ(FakeZendeskSdk::made.size(), 2u);
    // The new screen has its own SDK instance, which must finish starting by itself.
    FakeZendeskSdk::made.back()->FinishInitialization(ZendeskInitializationStatus::Initialised);
    StepFrame();
    EXPECT_TRUE(help.IsCompletedSuccessfully());
    EXPECT_EQ(FakeZendeskSdk::made.back()->opened, std::vector<std::string>{"help centre"});
    EXPECT_TRUE(manager->IsOpened());
}

// A failed start is reported but does not stop the opening, and the screen's events are still
// wired: the sent request reaches analytics.
TEST_F(ZendeskManagerTest, AFailedInitialisationIsLoggedAndTheScreenStillOpens) {
    auto manager = Build();
    auto& sdk = OpenTicket(*manager, ZendeskInitializationStatus::Failed);
    EXPECT_TRUE(HasError("Failed to initialize zendesk. Current status is Failed"));
    EXPECT_EQ(sdk.opened, std::vector<std::string>{"request:"});
    sdk.requestSent.Raise();
    EXPECT_EQ(sink->interactions, std::vector<std::string>{Interaction("ZenDesk", "support_send")});
}

// All three results hold as soon as the event is raised, without stepping a frame. IsOpened goes
// false, the object is destroyed, and the manager no longer returns it.
TEST_F(ZendeskManagerTest, ClosingDestroysTheScreenAndClearsIsOpened) {
    auto manager = Build();
    auto& sdk = OpenTicket(*manager);
    engine::Ref<engine::SceneObject> object = manager->ZendeskInstance();
    sdk.closed.Raise();
    EXPECT_FALSE(manager->IsOpened());
    EXPECT_FALSE(object);
    EXPECT_EQ(manager->ZendeskInstance(), nullptr);
}

TEST_F(ZendeskManagerTest, ClosingBeforeTheSdkStartedEndsTheOpeningQuietly) {
    auto manager = Build();
    task = manager->OpenSupportTicket();
    // The manager counts as open from the call on, although the SDK has not started.
    EXPECT_TRUE(manager->IsOpened());
    auto help = manager->OpenHelpCenter();  // replaces the unstarted ticket
    // Gives the first opening a chance to notice that its screen is gone. It must then end as a
    // success rather than a fault, since being replaced is no error. The help centre stays pending
    // because its SDK has not finished starting.
    StepFrame();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(FakeZendeskSdk::openedByAny.empty()) << "the replaced ticket's screen is gone, unopened";
    EXPECT_FALSE(help.IsCompleted());
}

TEST_F(ZendeskManagerTest, DeleteUserInfoNeedsAScreenAndThenForgetsTheCredentials) {
    StoreCredentials(R"({"name":"Ada","email":"a@b.c"})");
    auto manager = Build();
    // With no screen there is no SDK to tell, so the call changes nothing: credentials and file
    // both remain.
    manager->DeleteUserInfo();
    ASSERT_NE(manager->UserCredentials(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "Zendesk/ZendeskData.json"));

    auto& sdk = OpenTicket(*manager);
    // With a screen open, the SDK's user data, the credentials in memory and the file go together.
    manager->DeleteUserInfo();
    EXPECT_EQ(sdk.deleteUserInfoCalls, 1);
    EXPECT_EQ(manager->UserCredentials(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Zendesk/ZendeskData.json"));
}

// The file exists right after the setter returns, so nothing is lost if the program ends without a
// save step. A second manager reads the values back.
TEST_F(ZendeskManagerTest, CredentialsAreSavedAtOnceUnderNameAndEmail) {
    auto manager = Build();
    EXPECT_EQ(manager->UserCredentials(), nullptr);
    manager->SetUserCredentials(std::make_shared<bfn::UserCredentials>("Ada", "a@b.c"));
    std::ifstream file(dataDir() / "Zendesk/ZendeskData.json");
    const auto json = engine::Json::parse(file);
    EXPECT_EQ(json.at("name"), "Ada");
    EXPECT_EQ(json.at("email"), "a@b.c");
    EXPECT_EQ(json.size(), 2u);
    EXPECT_EQ(Build()->UserCredentials()->Email(), "a@b.c");
}

// Three different SDK events map to three interactions in the order raised. Comparing the full
// list also catches an event that is sent twice.
TEST_F(ZendeskManagerTest, EachScreenEventSendsItsInteractionOnce) {
    auto manager = Build();
    auto& sdk = OpenTicket(*manager);
    sdk.requestScreenOpened.Raise();
    sdk.requestSent.Raise();
    sdk.helpCenterOpened.Raise();
    EXPECT_EQ(sink->interactions, (std::vector<std::string>{Interaction("Settings", "support"),
                                                            Interaction("ZenDesk", "support_send"),
                                                            Interaction("Settings", "FAQ")}));
}

using ZendeskFactoryTest = lexiburst::test::EngineTest;

// Uses the plain engine fixture, so the fake template is not registered. Constructing the composer
// logs the problem but does not throw; the failure reaches the caller as a faulted task when a
// ticket is opened, and IsOpened stays false.
TEST_F(ZendeskFactoryTest, WithoutTheTemplateStartUpLogsAndOpeningFails) {
    bfn::LoggerFactory loggerFactory;
    auto analytics = analytics_test::MakeAnalytics(std::make_shared<analytics_test::FakeProxy>());
    bfn::ZendeskComposer composer(std::make_shared<zendesk_test::FakeAppInfo>(),
                                  std::make_shared<zendesk_test::FakeDeviceInfo>(),
                                  std::make_shared<app_info_test::FakeAdvertisingIdManager>(),
                                  std::make_shared<app_info_test::FakeLocalizationService>(), loggerFactory, analytics);
    EXPECT_TRUE(log().ContainsSubstring(
        LogLevel::Error, "Zendesk prefab could not be loaded. It must exist among the engine resources as 'Zendesk'."));
    auto opening = composer.ZendeskManager()->OpenSupportTicket();
    EXPECT_TRUE(opening.IsFaulted());
    EXPECT_FALSE(composer.ZendeskManager()->IsOpened());
}

}  // namespace
