/*
 * Checks the popups offered at app start: the permission request, its retry after a denial, the
 * consent form and the rating request. Each popup gets its trigger configuration from a shared
 * source and its service from a fake that the test sets up beforehand. ShouldShow is tested as a
 * decision from the trigger and the service's state. Show is tested by its effects, which the
 * fakes record as counters or lists, while Await steps frames until the returned task has ended.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/task_completion_source.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/engagement/notifications/startup_popups.h"
#include "tests/sdk/engagement/notifications/popups_test_support.h"
#include "tests/sdk/engagement/notifications/push_notifications_stub.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::PermissionStatus;
using popups_test::ScriptedSource;
using popups_test::TriggerSource;

// Every popup configured at the first app start.
constexpr const char* kAllAtFirstStart = R"({
  "order": ["Google_CMP", "Allow_Notifications", "PushNotifications_Retry_OptIn", "Rate_Us"],
  "triggers": {
    "Google_CMP": {"conditions": [{"app_starts": [0, 1], "game_starts": [0]}]},
    "Allow_Notifications": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
    "PushNotifications_Retry_OptIn": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
    "Rate_Us": {"conditions": [{"app_starts": [1], "game_starts": [0]}]}
  }
})";

// Adds a settable status and two counters to the stub. Asking for permission does not touch the
// status, so a test that needs a new one must assign it.
class FakePush final : public ::test::PushNotificationsStub {
public:
    std::optional<std::string> PushToken() const override { return std::nullopt; }
    bfn::PermissionStatus PermissionStatus() const override { return status; }
    void SetupCategories(const std::vector<bfn::CategoryRequest>&) override {}
    std::vector<std::string> ScheduleNotification(const bfn::NotificationRequest&, const bfn::NotificationTimeRequest&) override {
        return {};
    }
    void Cancel(const std::string&) override {}
    void CancelAll() override {}
    engine::Task<bool> AskForPermissionsAsync() override {
        ++asked;
        // Reports the request as granted, while status keeps the value the test gave it.
        return engine::Task<bool>::FromResult(true);
    }
    void OpenNativeNotificationSettings() override { ++settingsOpened; }
    using bfn::IPushNotifications::ScheduleNotification;

    bfn::PermissionStatus status = bfn::PermissionStatus::NotDetermined;
    int asked = 0;
    int settingsOpened = 0;
};

// Stands in for the native yes/no dialog. It keeps the four texts in the order of the parameters
// and answers at once, with false unless the test sets answer.
class FakeNativePopup final : public bfn::INativePopup {
public:
    engine::Task<bool> ShowPopup(std::string title, std::string message, std::string yes, std::string no) override {
        shown.push_back({title, message, yes, no});
        return engine::Task<bool>::FromResult(answer);
    }
    bool answer = false;
    std::vector<std::vector<std::string>> shown;
};

class FakeTranslations final : public bfn::ILocalizationHelper {
public:
    std::string GetLocalizedString(const std::string& key, const std::string&, bool,
                                   const std::optional<std::string>& defaultValue) override {
        // Translates a single key and returns the caller's default for the others, so one popup
        // shows both a translated text and the fallback.
        return key == "Native/PushRetryOptIn_title" ? "Titel" : defaultValue.value_or("");
    }
};

class FakeConsent final : public bfn::IGoogleCmpManager {
public:
    std::optional<std::string> TransparencyConsentString() const override { return consentString; }
    bool HasConsent() const override { return consent; }
    // Follows the consent flag, so the count and HasConsent() cannot contradict each other when a
    // test flips it.
    int PurposesConsentsCount() const override { return consent ? 1 : 0; }
    bool ConsentRequired() override { return required; }
    bool ValidateIntegration() override { return valid; }
    engine::Task<> ShowPopup() override {
        // The form counts as closed as soon as it is shown; the answer a popup reads afterwards is
        // whatever consent holds.
        ++forms;
        return engine::Task<>::CompletedTask();
    }
    // The defaults describe a valid integration that requires consent and has received it. Tests
    // change only the flag they are about.
    bool valid = true;
    bool required = true;
    bool consent = true;
    std::optional<std::string> consentString = "CONSENT";
    int forms = 0;
};

// Records accept and deny in call order in one list, so that a test sees both the choice and its
// sequence.
class FakeRegulations final : public bfn::IDataRegulationsInfoProvider {
public:
    engine::NewSubscription AddGdprConsentStatusChangedHandler(GdprConsentStatusChangedHandler handler) override {
        return changed.Add(std::move(handler));
    }
    void RemoveGdprConsentStatusChangedHandler(engine::EventToken token) override { changed.Remove(token); }
    bfn::GdprConsentStatus GdprConsentStatus() const override { return bfn::GdprConsentStatus{}; }
    void AcceptGdprConsent() override { calls.push_back("accept"); }
    void DenyGdprConsent() override { calls.push_back("deny"); }
    engine::Event<bfn::GdprConsentStatus> changed;
    std::vector<std::string> calls;
};

class EventLog final : public bfn::IAnalytics {
public:
    std::shared_ptr<bfn::IEventCounter> EventCounter() override { return nullptr; }
    void Init() override {}
    // Keeps the events themselves rather than just their names.
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override { events.push_back(event); }
    void AddDecorators(const bfn::HandlerList<bfn::IAnalyticsDecorator>&, const std::vector<std::string>&) override {}
    void AddSinks(const bfn::HandlerList<bfn::IAnalyticsSink>&, const std::vector<std::string>&) override {}
    void AddPreprocessors(const bfn::HandlerList<bfn::IAnalyticsPreprocessor>&, const std::vector<std::string>&) override {}
    void AddPostprocessors(const bfn::HandlerList<bfn::IAnalyticsPostprocessor>&, const std::vector<std::string>&) override {}
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> events;
};

// Holds the completion callback instead of calling it, which lets a test decide when the review
// ends.
class ManualReview final : public bfn::INativeReviewPlugin {
public:
    void RequestReview(CompleteCallback completeCallback) override { callback = std::move(completeCallback); }
    CompleteCallback callback;
};

// Holds the fakes shared by the popups. Each test builds its popup itself, because the
// constructors take different services.
class StartupPopupsTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        // Makes every popup due at the first start, so that by default the outcome depends on the
        // state of the services. A test can replace the configuration later.
        triggers->Set(kAllAtFirstStart);
    }

    bfn::ILoggerFactory& loggers() { return *bfn::LoggerFactory::Default(); }

    void Await(engine::Task<> task) {
        // If the task does not finish, ASSERT_TRUE leaves only this helper and the calling test
        // goes on to its own checks. GetResult() is reached only for a finished task.
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        task.GetResult();
    }

    // App start 1 and game start 0, which fits the conditions of all four popups in
    // kAllAtFirstStart.
    const bfn::TriggerCondition firstStart{1, 0};
    std::shared_ptr<TriggerSource> triggers = std::make_shared<TriggerSource>();
    std::shared_ptr<FakePush> push = std::make_shared<FakePush>();
    std::shared_ptr<FakeNativePopup> nativePopup = std::make_shared<FakeNativePopup>();
    std::shared_ptr<FakeConsent> consent = std::make_shared<FakeConsent>();
    std::shared_ptr<FakeRegulations> regulations = std::make_shared<FakeRegulations>();
    std::shared_ptr<EventLog> analytics = std::make_shared<EventLog>();
    std::shared_ptr<ScriptedSource<bfn::PushNotificationsPopupConfig>> explainer =
        std::make_shared<ScriptedSource<bfn::PushNotificationsPopupConfig>>();
};

// The triggers fit in every case, so the status alone decides. NotDetermined and Provisional lead
// to the permission popup, Denied leads to the retry popup, and Authorized and Ephemeral lead to
// neither. No status may bring up both.
TEST_F(StartupPopupsTest, ThePermissionStatusPicksBetweenThePermissionAndTheRetryPopup) {
    bfn::PushNotificationsPopup permission(triggers, loggers(), explainer, push);
    bfn::PushNotificationsRetryPopup retry(triggers, loggers(), push, std::make_shared<FakeTranslations>(), nativePopup);
    struct Case {
        PermissionStatus status;
        bool permissionShows;
        bool retryShows;
    };
    for (const Case& c : {Case{PermissionStatus::NotDetermined, true, false}, Case{PermissionStatus::Provisional, true, false},
                          Case{PermissionStatus::Authorized, false, false}, Case{PermissionStatus::Denied, false, true},
                          Case{PermissionStatus::Ephemeral, false, false}}) {
        push->status = c.status;
        EXPECT_EQ(permission.ShouldShow(firstStart), c.permissionShows) << bfn::PermissionStatusName(c.status);
        EXPECT_EQ(retry.ShouldShow(firstStart), c.retryShows) << bfn::PermissionStatusName(c.status);
    }
    // Here the status is in the list and the popup does show, so the line is written for a passed
    // check too. The next expectation covers a failed one.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][Popups]<PushNotificationsRetryPopup> PermissionStatus: Denied should be in [Denied]"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Popups]<PushNotificationsPopup> PermissionStatus: "
                                                       "Authorized should be in [NotDetermined, Provisional]"));
}

TEST_F(StartupPopupsTest, TheRetryPopupOpensTheSettingsOnlyWhenConfirmed) {
    bfn::PushNotificationsRetryPopup retry(triggers, loggers(), push, std::make_shared<FakeTranslations>(), nativePopup);
    Await(retry.Show("Splash_Screen"));
    EXPECT_EQ(push->settingsOpened, 0);
    // Checked before the second Show, so there is one entry. The title comes from the
    // translations, and the other three texts are the popup's own defaults.
    EXPECT_EQ(nativePopup->shown, (std::vector<std::vector<std::string>>{
                                      {"Titel", "You have previously denied Notifications. Please go to settings to enable.",
                                       "Settings", "Cancel"}}));
    nativePopup->answer = true;
    Await(retry.Show("Splash_Screen"));
    EXPECT_EQ(push->settingsOpened, 1);
}

// Without a record, and with the flag false, the request goes out directly, which makes two
// requests. With the flag true the explainer runs first, and its refusal must keep the count at 2.
TEST_F(StartupPopupsTest, TheExplainerFlagDecidesWhetherTheExplainerRunsBeforeTheRequest) {
    // Replaces the explainer step with one that counts its calls and says no, so the test can tell
    // whether the step ran and whether its answer was respected.
    class RefusingExplainer final : public bfn::PushNotificationsPopup {
    public:
        using PushNotificationsPopup::PushNotificationsPopup;
        int explained = 0;

    protected:
        engine::Task<bool> ShowExplainerPopup() override {
            ++explained;
            return engine::Task<bool>::FromResult(false);
        }
    };
    RefusingExplainer popup(triggers, loggers(), explainer, push);
    Await(popup.Show("Splash_Screen"));  // no record: explainer off
    explainer->Set(R"({"should_show_push_preemptive_popup": false})");
    Await(popup.Show("Splash_Screen"));
    EXPECT_EQ(popup.explained, 0);
    EXPECT_EQ(push->asked, 2);
    explainer->Set(R"({"should_show_push_preemptive_popup": true})");
    Await(popup.Show("Splash_Screen"));
    EXPECT_EQ(popup.explained, 1);
    EXPECT_EQ(push->asked, 2);
}

// Counting app starts and showing the form follow different rules. An invalid integration still
// counts the start but shows nothing; when consent is not required, neither happens.
TEST_F(StartupPopupsTest, ConsentShowsOnlyForAValidIntegrationThatRequiresIt) {
    bfn::GoogleCmpPopup popup(triggers, loggers(), analytics, regulations, consent);
    struct Case {
        bool valid;
        bool required;
        bool counts;
        bool shows;
    };
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, false, false}}) {
        consent->valid = c.valid;
        consent->required = c.required;
        EXPECT_EQ(popup.ShouldIncrementAppStartCount(0), c.counts);
        EXPECT_EQ(popup.ShouldShow(firstStart), c.shows);
    }
    // Removes the popup from the configuration. The flags are set back to the values that counted
    // in the first case, so only the missing trigger can explain the false result.
    triggers->Set(R"({"order": [], "triggers": {}})");
    consent->valid = true;
    consent->required = true;
    EXPECT_FALSE(popup.ShouldIncrementAppStartCount(0));
}

// The first form ends with consent and the second without. Both send GDPR_View, but only the first
// adds GDPR_Consent; the refusal shows up as a "deny" to the regulations and in the log line, not
// as an event of its own.
TEST_F(StartupPopupsTest, TheConsentAnswerReachesTheRegulationsAndTheAnalytics) {
    bfn::GoogleCmpPopup popup(triggers, loggers(), analytics, regulations, consent);
    Await(popup.Show("Splash_Screen"));
    consent->consent = false;
    Await(popup.Show("Splash_Screen"));
    EXPECT_EQ(consent->forms, 2);
    EXPECT_EQ(regulations->calls, (std::vector<std::string>{"accept", "deny"}));
    std::vector<std::string> names;
    for (const auto& event : analytics->events) names.push_back(event->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"GDPR_View", "GDPR_Consent", "GDPR_View"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][Popups]<GoogleCmpPopup> GoogleCmpPopup.Show(Splash_Screen) Consent: False"));
}

TEST_F(StartupPopupsTest, RateUsFinishesWhenTheReviewReportsItsEnd) {
    auto review = std::make_shared<ManualReview>();
    bfn::RateUsPopup popup(triggers, loggers(), review);
    const auto shown = popup.Show("Splash_Screen");
    // Lets frames pass to show that time alone does not complete the popup; only the callback
    // does.
    StepFrames(3);
    EXPECT_FALSE(shown.IsCompleted());
    // Stops the test here if the popup passed no callback, since the next line calls it.
    ASSERT_TRUE(review->callback);
    review->callback();
    Await(shown);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Popups]<RateUsPopup> Native Review is completed"));
}

}  // namespace
