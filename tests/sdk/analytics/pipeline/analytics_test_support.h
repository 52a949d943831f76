/*
 * Stands in for the host and for the handlers around the analytics pipeline, so that a test can
 * drive the pipeline and then read back what happened. MakeAnalytics builds the pipeline over a
 * proxy such as FakeProxy, which answers from public fields the test sets. The recording handlers
 * append to a Journal they hold by reference; when several share one, the order of its entries is
 * the order in which they ran. A HandlerSetup gives a handler its label and can make it throw.
 * MakeEvent supplies an event without going through a typed send.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"

namespace analytics_test {

// The configuration a test hands to the pipeline.
class FakeConfigData final : public bfn::IAnalyticsConfigData {
public:
    // The accessors that return references point straight at the fields below, so a change made by
    // the test shows through a reference already held, and the configuration must outlive such
    // references. An empty optional means the setting is missing, which differs from a list that
    // is present but has no entries.
    const std::optional<std::vector<std::string>>& AppsflyerEventAllowlist() const override { return allowlist; }
    const std::optional<std::string>& AppsflyerEventWhitelist() const override { return whitelist; }
    std::int32_t AnalyticsBatchingStartupDuration() const override { return 0; }
    std::int32_t AnalyticsBatchingDelay() const override { return 0; }
    std::int32_t AnalyticsBatchingDelayStartup() const override { return 0; }
    const std::optional<bfn::AnalyticsMilestoneTable>& AnalyticsMilestones() const override { return milestones; }

    std::optional<std::vector<std::string>> allowlist;
    std::optional<std::string> whitelist;
    std::optional<bfn::AnalyticsMilestoneTable> milestones;
};

// Host services as a test sets them; counts how often the configuration is
// asked for.
class FakeProxy final : public bfn::IAnalyticsProxy {
public:
    engine::NewSubscription AddIdfaUpdatedHandler(std::function<void()> handler) override {
        return idfaUpdated.Add(std::move(handler));
    }
    void RemoveIdfaUpdatedHandler(engine::EventToken token) override { idfaUpdated.Remove(token); }
    bool UpdatingUser() const override { return updatingUser; }
    std::optional<std::string> Token() const override { return std::nullopt; }
    engine::Task<> InitCallTask() override { co_return; }
    engine::Task<> SendAnalyticsEventsAsync(std::string) override { co_return; }
    std::shared_ptr<bfn::ISessionInfo> GetSessionInfo() override { return sessionInfo; }
    std::shared_ptr<bfn::IAnalyticsData> GetAnalyticsData() override { return analyticsData; }
    // The counter rises on each call, even when the same object is stored again, so it counts
    // saves and not changes.
    void SetAnalyticsData(std::shared_ptr<bfn::IAnalyticsData> data) override {
        analyticsData = std::move(data);
        ++analyticsDataSaves;
    }
    bool IsIdfaAuthorized() const override { return false; }
    void InitAppsFlyer() override {}
    std::shared_ptr<bfn::IMemoryInfo> GetMemoryInfo() override { return memoryInfo; }
    // Time stands still at the Unix epoch until the test assigns now, which keeps results
    // independent of the real clock.
    engine::DateTime GetDateTimeNowUtc() override { return now; }
    void SendAppsFlyerEvent(const std::string&) override {}
    void InitAdjust() override {}
    void SendAdjustEvent(const std::string&, const bfn::OrderedDictionary<std::string, std::string>&) override {}
    // Hands out the same object until the test replaces config, so its fields can be edited in
    // place between reads.
    std::shared_ptr<bfn::IAnalyticsConfigData> GetConfigData() override {
        ++configReads;
        return config;
    }
    std::shared_ptr<bfn::IFirebaseConfig> GetFirebaseConfig() override { return nullptr; }

    bool updatingUser = false;
    engine::DateTime now = engine::DateTime::UnixEpoch();
    std::shared_ptr<FakeConfigData> config = std::make_shared<FakeConfigData>();
    int configReads = 0;
    std::shared_ptr<bfn::ISessionInfo> sessionInfo;
    std::shared_ptr<bfn::IAnalyticsData> analyticsData;
    int analyticsDataSaves = 0;
    std::shared_ptr<bfn::IMemoryInfo> memoryInfo;
    engine::Event<> idfaUpdated;
};

// What the handlers saw, in order: "<label>:<event name>".
using Journal = std::vector<std::string>;

struct HandlerSetup {
    std::string label;
    bool throws = false;
};

class RecordingPreprocessor : public bfn::IAnalyticsPreprocessor {
public:
    RecordingPreprocessor(Journal& journal, HandlerSetup setup) : _journal(journal), _setup(std::move(setup)) {}
    void ProcessEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override {
        // Written before the throw, so a failing handler still leaves its trace: label "pre" and
        // event "Game_End" give "pre:Game_End".
        _journal.push_back(_setup.label + ":" + event->Name);
        if (_setup.throws) throw std::runtime_error(_setup.label + " failed");
    }

private:
    // Held by reference, so the Journal has to outlive the handler.
    Journal& _journal;
    HandlerSetup _setup;
};

// Clears the event's sinks for events of one name.
class SinkClearingPreprocessor : public bfn::IAnalyticsPreprocessor {
public:
    SinkClearingPreprocessor(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void ProcessEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override {
        // The label is fixed to "clear", and the entry is written for events of other names too,
        // whose sinks stay as they are.
        _journal.push_back("clear:" + event->Name);
        if (event->Name == _name) event->Sinks.Clear();
    }

private:
    Journal& _journal;
    std::string _name;
};

class RecordingDecorator : public bfn::IAnalyticsDecorator {
public:
    RecordingDecorator(Journal& journal, HandlerSetup setup) : _journal(journal), _setup(std::move(setup)) {}
    void DecorateEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override {
        _journal.push_back(_setup.label + ":" + event->Name);
        if (_setup.throws) throw std::runtime_error(_setup.label + " failed");
    }

private:
    Journal& _journal;
    HandlerSetup _setup;
};

class RecordingSink : public bfn::IAnalyticsSink {
public:
    RecordingSink(Journal& journal, HandlerSetup setup) : _journal(journal), _setup(std::move(setup)) {}
    void Initialize() override {
        // Counted before the throw, so a failed start is included. Initialize writes nothing to
        // the Journal; this counter is its only trace.
        ++initializations;
        if (_setup.throws) throw std::runtime_error(_setup.label + " cannot start");
    }
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override {
        _journal.push_back(_setup.label + ":" + event->Name);
        if (_setup.throws) throw std::runtime_error(_setup.label + " failed");
    }
    int initializations = 0;

private:
    Journal& _journal;
    HandlerSetup _setup;
};

// A sink class of its own, so that it sits beside a RecordingSink in one
// category.
class OtherRecordingSink : public RecordingSink {
public:
    using RecordingSink::RecordingSink;
};

class RecordingPostprocessor : public bfn::IAnalyticsPostprocessor {
public:
    RecordingPostprocessor(Journal& journal, HandlerSetup setup) : _journal(journal), _setup(std::move(setup)) {}
    void ProcessEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event, bfn::IAnalytics&) override {
        _journal.push_back(_setup.label + ":" + event->Name);
        if (_setup.throws) throw std::runtime_error(_setup.label + " failed");
    }

private:
    Journal& _journal;
    HandlerSetup _setup;
};

// Fills in just the name and the categories; the other members keep what the event's constructor
// gives them.
inline std::shared_ptr<bfn::AnalyticsEvent> MakeEvent(std::string name, std::vector<std::string> categories) {
    auto event = std::make_shared<bfn::AnalyticsEvent>();
    event->Name = std::move(name);
    event->Categories = std::move(categories);
    return event;
}

// The four arguments after the proxy are null. The pipeline comes back without added sinks and
// before Init, so the caller does both.
inline std::shared_ptr<bfn::Analytics> MakeAnalytics(std::shared_ptr<bfn::IAnalyticsProxy> proxy) {
    return std::make_shared<bfn::Analytics>(std::move(proxy), nullptr, nullptr, nullptr, nullptr);
}

}  // namespace analytics_test
