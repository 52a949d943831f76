#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/task_completion_source.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/analytics/sinks/vendor/firebase_analytics_api.h"
#include "sdk/analytics/sinks/vendor/firebase_crashlytics_api.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"

// Recording back-ends of the vendor adapters, and a host proxy that records
// the vendor hooks the sinks call.
namespace vendor_test {

// How the fake answers Firebase's start-up check.
enum class CheckAnswer {
    AtOnce,       // with `status`, before the call returns
    Late,         // when the test calls Answer or Fail
    ThrowAtOnce,  // the call itself throws
};

// Every call in order, as text: "CheckAndFixDependenciesAsync",
// "SetAnalyticsCollectionEnabled(true)", "LogEvent(name)",
// "SetUserProperty(key, value)"; logged events also with their parameters.
class RecordingFirebaseAnalyticsApi final : public bfn::IFirebaseAnalyticsApi {
public:
    struct LoggedEvent {
        std::string name;
        // None when the event was logged without a parameter list.
        std::optional<std::vector<bfn::FirebaseParameter>> parameters;
    };

    engine::Task<bfn::FirebaseDependencyStatus> CheckAndFixDependenciesAsync() override {
        calls.push_back("CheckAndFixDependenciesAsync");
        ++checks;
        switch (answer) {
            case CheckAnswer::AtOnce:
                return engine::Task<bfn::FirebaseDependencyStatus>::FromResult(status);
            case CheckAnswer::Late:
                return _late.GetTask();
            case CheckAnswer::ThrowAtOnce:
                break;
        }
        throw std::runtime_error("Google Play services are missing");
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        calls.push_back(std::string("SetAnalyticsCollectionEnabled(") + (enabled ? "true" : "false") + ")");
    }
    void LogEvent(const std::string& name) override {
        calls.push_back("LogEvent(" + name + ")");
        events.push_back({name, std::nullopt});
        if (throwOnLog) throw std::runtime_error("Firebase refused " + name);
    }
    void LogEvent(const std::string& name, const std::vector<bfn::FirebaseParameter>& parameters) override {
        calls.push_back("LogEvent(" + name + ")");
        events.push_back({name, parameters});
        if (throwOnLog) throw std::runtime_error("Firebase refused " + name);
    }
    void SetUserProperty(const std::string& name, const std::string& property) override {
        calls.push_back("SetUserProperty(" + name + ", " + property + ")");
    }

    // Finishes a Late check.
    void Answer(bfn::FirebaseDependencyStatus answered) { _late.SetResult(answered); }
    void Fail(const std::string& message) { _late.SetException(std::make_exception_ptr(std::runtime_error(message))); }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.name);
        return names;
    }

    CheckAnswer answer = CheckAnswer::AtOnce;
    bfn::FirebaseDependencyStatus status = bfn::FirebaseDependencyStatus::Available;
    bool throwOnLog = false;
    int checks = 0;
    std::vector<std::string> calls;
    std::vector<LoggedEvent> events;

private:
    engine::TaskCompletionSource<bfn::FirebaseDependencyStatus> _late;
};

// Every custom key in order, as "key=value"; throws when told to.
class RecordingFirebaseCrashlyticsApi final : public bfn::IFirebaseCrashlyticsApi {
public:
    void SetCustomKey(const std::string& key, const std::string& value) override {
        keys.push_back(key + "=" + value);
        if (throwOnSet) throw std::runtime_error("Crashlytics is not running");
    }

    bool throwOnSet = false;
    std::vector<std::string> keys;
};

// The analytics configuration a test sets.
using ConfigData = analytics_test::FakeConfigData;

// The host proxy with the vendor hooks recorded in order: "InitAppsFlyer",
// "SendAppsFlyerEvent(name)", "InitAdjust", "SendAdjustEvent(name)"; the
// Adjust payloads kept beside.
class RecordingProxy final : public bfn::IAnalyticsProxy {
public:
    engine::NewSubscription AddIdfaUpdatedHandler(std::function<void()> handler) override {
        return idfaUpdated.Add(std::move(handler));
    }
    void RemoveIdfaUpdatedHandler(engine::EventToken token) override { idfaUpdated.Remove(token); }
    bool UpdatingUser() const override { return false; }
    std::optional<std::string> Token() const override { return std::nullopt; }
    engine::Task<> InitCallTask() override { return engine::Task<>::CompletedTask(); }
    engine::Task<> SendAnalyticsEventsAsync(std::string) override { return engine::Task<>::CompletedTask(); }
    std::shared_ptr<bfn::ISessionInfo> GetSessionInfo() override { return nullptr; }
    std::shared_ptr<bfn::IAnalyticsData> GetAnalyticsData() override { return nullptr; }
    void SetAnalyticsData(std::shared_ptr<bfn::IAnalyticsData>) override {}
    bool IsIdfaAuthorized() const override { return idfaAuthorized; }
    void InitAppsFlyer() override { calls.push_back("InitAppsFlyer"); }
    std::shared_ptr<bfn::IMemoryInfo> GetMemoryInfo() override { return nullptr; }
    engine::DateTime GetDateTimeNowUtc() override { return engine::DateTime::UnixEpoch(); }
    void SendAppsFlyerEvent(const std::string& eventName) override {
        calls.push_back("SendAppsFlyerEvent(" + eventName + ")");
    }
    void InitAdjust() override { calls.push_back("InitAdjust"); }
    void SendAdjustEvent(const std::string& eventName,
                         const bfn::OrderedDictionary<std::string, std::string>& payload) override {
        calls.push_back("SendAdjustEvent(" + eventName + ")");
        adjustPayloads.push_back(payload);
    }
    std::shared_ptr<bfn::IAnalyticsConfigData> GetConfigData() override { return config; }
    std::shared_ptr<bfn::IFirebaseConfig> GetFirebaseConfig() override { return firebaseConfig; }

    bool idfaAuthorized = false;
    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>();
    std::shared_ptr<bfn::IFirebaseConfig> firebaseConfig;  // none: no configuration
    engine::Event<> idfaUpdated;
    std::vector<std::string> calls;
    std::vector<bfn::OrderedDictionary<std::string, std::string>> adjustPayloads;
};

}  // namespace vendor_test
