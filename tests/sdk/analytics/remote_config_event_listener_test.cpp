#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/remote_config/remote_config_event_listener.h"

namespace {

class RecordingAnalytics final : public bfn::IRemoteConfigAnalytics {
public:
    void SendRemoteConfigSavedEvent(const std::string& hash) override { sent.push_back("saved " + hash); }
    void SendRemoteConfigSaveFailedEvent(const std::string& message) override { sent.push_back("save_failed " + message); }
    void SendRemoteConfigLoadFailedEvent(const std::string& type, const std::string& message,
                                         const std::optional<std::string>& url) override {
        sent.push_back("load_failed " + type + " " + message + " " + url.value_or("<none>"));
    }
    void SendRemoteConfigValidationFailedEvent(const std::string& type, const std::string& message,
                                               const std::optional<std::string>& url) override {
        sent.push_back("invalid " + type + " " + message + " " + url.value_or("<none>"));
    }
    std::vector<std::string> sent;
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
    EXPECT_THROW(bfn::RemoteConfigEventListener(nullptr), std::invalid_argument);
}

}  // namespace
