/*
 * Checks that a report made to the remote config listener becomes one analytics event. The
 * listener is driven twice: first over a recorder of the analytics interface, where arguments are
 * compared as text, and then over a real pipeline, where the names that arrive at a sink are
 * compared. The first run pins the order and the absence of arguments, the second the event names
 * that the outside world sees.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/remote_config/remote_config_event_listener.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

class RecordingAnalytics final : public bfn::IRemoteConfigAnalytics {
public:
    void SendRemoteConfigLoadFailedEvent(const std::optional<std::string>& config_type,
                                         const std::optional<std::string>& error_message,
                                         const std::optional<std::string>& url) override {
        sent.push_back("load_failed " + Text(config_type) + " " + Text(error_message) + " " + Text(url));
    }
    void SendRemoteConfigSavedEvent(const std::optional<std::string>& hash) override {
        sent.push_back("saved " + Text(hash));
    }
    void SendRemoteConfigSaveFailedEvent(const std::optional<std::string>& error_message) override {
        sent.push_back("save_failed " + Text(error_message));
    }
    void SendRemoteConfigValidationFailedEvent(const std::optional<std::string>& config_type,
                                               const std::optional<std::string>& error_message,
                                               const std::optional<std::string>& url) override {
        sent.push_back("invalid " + Text(config_type) + " " + Text(error_message) + " " + Text(url));
    }
    std::vector<std::string> sent;

private:
    // An absent argument turns into visible text, which keeps std::nullopt apart from an empty
    // string in the compared lines.
    static std::string Text(const std::optional<std::string>& text) { return text.value_or("<none>"); }
};

TEST(RemoteConfigEventListenerTest, EachReportSendsOneEventWithTheSameArguments) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    bfn::RemoteConfigEventListener listener(analytics);
    listener.OnConfigSaved("ab12");
    listener.OnConfigSaveFailed("disk full");
    listener.OnConfigLoadFailed("remote", "down", std::string("https://cdn.example/x"));
    listener.OnConfigValidationFailed("cached", "bad", std::nullopt);
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{"saved ab12", "save_failed disk full",
                                                         "load_failed remote down https://cdn.example/x",
                                                         "invalid cached bad <none>"}));
    // A null analytics is refused at construction, so no report has to deal with one.
    EXPECT_THROW(bfn::RemoteConfigEventListener(nullptr), std::invalid_argument);
}

}  // namespace

namespace {

// The pipeline itself is what the host hands the listener.
class RemoteConfigEventListenerPipelineTest : public lexiburst::test::EngineTest {
protected:
    // The sink is registered under "Global" before the pipeline is initialised. Neither step may
    // write to the journal, because the test compares the whole journal with four event entries.
    void SetUp() override {
        analytics->AddSinks({sink}, {"Global"});
        analytics->Init();
    }
    std::shared_ptr<bfn::Analytics> analytics =
        analytics_test::MakeAnalytics(std::make_shared<analytics_test::FakeProxy>());
    // Declared ahead of the sink because members are built in declaration order and the sink's
    // initialiser takes the journal.
    analytics_test::Journal journal;
    std::shared_ptr<analytics_test::RecordingSink> sink =
        std::make_shared<analytics_test::RecordingSink>(journal, analytics_test::HandlerSetup{"sink"});
};

// The journal is read straight after the calls, with no frame stepped, so the events must reach
// the sink synchronously.
TEST_F(RemoteConfigEventListenerPipelineTest, GivenThePipelineEachReportReachesTheSinksAsItsEvent) {
    bfn::RemoteConfigEventListener listener(analytics);
    listener.OnConfigSaved("ab12");
    listener.OnConfigSaveFailed("disk full");
    listener.OnConfigLoadFailed("remote", "down", std::nullopt);
    listener.OnConfigValidationFailed("cached", "bad", std::string("https://cdn.example/x"));
    EXPECT_EQ(journal, (analytics_test::Journal{"sink:Remote_Config_Saved", "sink:Remote_Config_Save_Failed",
                                                "sink:Remote_Config_Load_Failed", "sink:Remote_Config_Invalid"}));
}

}  // namespace
