/*
 * Supplies the fakes and small builders that let telemetry tests run without a host. The recording
 * reporters and collectors append one text entry per call to a Journal owned by the test, and
 * sharing one Journal among them gives a single order of events. The remote configuration and the
 * ads and lifecycle helpers keep their handlers in public engine::Event members, so a test plays
 * the host by raising those events. FakeTelemetryProxy bundles a ready set of fakes for code that
 * asks for everything through one interface.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/telemetry/metric_collector.h"
#include "sdk/analytics/telemetry/reporter_interfaces.h"
#include "sdk/analytics/telemetry/telemetry_config.h"
#include "sdk/analytics/telemetry/telemetry_proxy.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"

namespace telemetry_test {

// What the fakes were asked, in order, across all of them.
using Journal = std::vector<std::string>;

// "[BFNSDK][Telemetry] " loggers with every level on.
inline std::shared_ptr<bfn::ILogger<>> VerboseTelemetryLogger() {
    auto factory = bfn::LoggerFactory::Default();
    // The tests look for Info lines, so the level is opened up before the logger is taken from the
    // factory.
    factory->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    return factory->GetLogger(bfn::LogTags{"BFNSDK", "Telemetry"});
}

// Adds the prefix that the logger's two tags produce: Line("SetEnabled: True") gives
// "[BFNSDK][Telemetry] SetEnabled: True". It has to change together with the tags in
// VerboseTelemetryLogger.
inline std::string Line(const std::string& message) { return "[BFNSDK][Telemetry] " + message; }

// Leaving out metrics gives a record with no list at all, while an empty vector gives a list that
// names nothing; telemetry tests use the latter to keep reporters on with every collector off. The
// default rate of 1 admits any draw from 0 to 1.
inline std::shared_ptr<bfn::TelemetryConfig> MakeConfig(bool enabled, float rate = 1.0f,
                                                        std::optional<std::vector<std::string>> metrics = std::nullopt,
                                                        bool lowEndDevicesEnabled = false) {
    auto config = std::make_shared<bfn::TelemetryConfig>();
    config->SetEnabled(enabled);
    config->SetActivationRate(rate);
    config->SetEnabledMetrics(std::move(metrics));
    config->SetLowEndDevicesEnabled(lowEndDevicesEnabled);
    return config;
}

// Stands in for the host's remote configuration. Assigning config directly sets the record
// quietly, as a test does before Initialize; Update also tells the subscribers.
class FakeRemoteConfig final : public bfn::ITelemetryRemoteConfig {
public:
    // Null until a test assigns a record, which stands for a run that has none.
    std::shared_ptr<const bfn::ITelemetryConfigData> Config() const override { return config; }
    engine::NewSubscription AddTelemetryConfigUpdatedHandler(bfn::TelemetryConfigUpdatedHandler handler) override {
        return updated.Add(std::move(handler));
    }
    void RemoveTelemetryConfigUpdatedHandler(engine::EventToken token) override { updated.Remove(token); }

    // Remote configuration was updated with this record.
    void Update(std::shared_ptr<const bfn::ITelemetryConfigData> next) {
        // Stored before the event is raised, so a handler that calls Config() sees the same record
        // it was handed. Passing the current record again still raises the event, and null is
        // passed on like any other value.
        config = std::move(next);
        updated.Raise(config);
    }

    std::shared_ptr<const bfn::ITelemetryConfigData> config;
    // Public so that a test can count the handlers, to check subscribing and unsubscribing, or add
    // a listener of its own.
    engine::Event<std::shared_ptr<const bfn::ITelemetryConfigData>> updated;
};

// A collector of the given metrics that writes "<label>.SetEnabled(true)"
// (or false) to the journal; it throws from SetEnabled while `throws` is set.
class RecordingCollector final : public bfn::MetricCollector {
public:
    // The journal is kept by reference and must outlive the collector. Reporter and logger may be
    // left out when a test needs only the SetEnabled entries.
    RecordingCollector(Journal& journal, std::string label, std::set<bfn::Metric> metrics,
                       std::shared_ptr<bfn::IMetricReporter> reporter = nullptr,
                       std::shared_ptr<bfn::ILogger<>> logger = nullptr)
        : MetricCollector(std::move(reporter), std::move(logger)),
          _journal(journal),
          _label(std::move(label)),
          _metrics(std::move(metrics)) {}

    const std::set<bfn::Metric>& CollectableMetrics() const override { return _metrics; }
    void SetEnabled(bool enable) override {
        // Written before the throw, so a failing collector still shows up in the journal. The
        // throw does not depend on `enable`: switching off fails as well.
        _journal.push_back(_label + ".SetEnabled(" + (enable ? "true" : "false") + ")");
        if (throws) throw std::runtime_error(_label + " cannot start");
    }

    // The base's gated reports, as a collector makes them.
    using MetricCollector::ReportEvent;
    using MetricCollector::ReportTrace;

    bool throws = false;

private:
    Journal& _journal;
    std::string _label;
    std::set<bfn::Metric> _metrics;
};

// Both outlets as one journal sees them.
class RecordingTraceReporter final : public bfn::ITraceReporter {
public:
    // Give this and RecordingEventReporter the same journal to see in which order the two are
    // called.
    explicit RecordingTraceReporter(Journal& journal) : _journal(journal) {}
    void SetEnabled(bool enable) override {
        _journal.push_back(std::string("trace.SetEnabled(") + (enable ? "true)" : "false)"));
    }
    void StartTrace(const std::string& name) override { _journal.push_back("trace.Start(" + name + ")"); }
    void StopTrace(const std::string& name) override { _journal.push_back("trace.Stop(" + name + ")"); }
    void SetAttribute(const std::string& trace, const std::string& attribute, const std::string& value) override {
        _journal.push_back("trace.SetAttribute(" + trace + "," + attribute + "," + value + ")");
    }
    void SetMetric(const std::string& trace, const std::string& metric, std::int64_t value) override {
        _journal.push_back("trace.SetMetric(" + trace + "," + metric + "," + std::to_string(value) + ")");
    }

private:
    Journal& _journal;
};

class RecordingEventReporter final : public bfn::IEventReporter {
public:
    explicit RecordingEventReporter(Journal& journal) : _journal(journal) {}
    void SetEnabled(bool enable) override {
        _journal.push_back(std::string("event.SetEnabled(") + (enable ? "true)" : "false)"));
    }
    void ReportEvent(bfn::Metric metric, const std::string& value) override {
        // The quotes set text apart from numbers: the string 12 is written as '12' and the float
        // 12 as 12, and an empty string still shows as ''.
        _journal.push_back("event.Report(" + bfn::MetricName(metric) + ",'" + value + "')");
    }
    void ReportEvent(bfn::Metric metric, float value) override {
        // The cast drops the fraction toward zero, so 59.9 is written as 59 and -0.5 as 0.
        // Expected entries need no float formatting, but they cannot tell 59.1 from 59.9. The
        // value must fit in an int.
        _journal.push_back("event.Report(" + bfn::MetricName(metric) + "," + std::to_string(static_cast<int>(value)) +
                           ")");
    }

private:
    Journal& _journal;
};

// Keeps every event the typed sends build.
class RecordingAnalytics final : public bfn::IAnalytics {
public:
    // There is no counter to hand out; a caller of this fake gets null.
    std::shared_ptr<bfn::IEventCounter> EventCounter() override { return nullptr; }
    void Init() override {}
    // Keeps the shared pointer and not a copy, so a change made to the event after sending shows
    // up here too.
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override { events.push_back(event); }
    // Decorators, sinks and processors are dropped, so events holds exactly what was sent, in the
    // order of sending.
    void AddDecorators(const bfn::HandlerList<bfn::IAnalyticsDecorator>&, const std::vector<std::string>&) override {}
    void AddSinks(const bfn::HandlerList<bfn::IAnalyticsSink>&, const std::vector<std::string>&) override {}
    void AddPreprocessors(const bfn::HandlerList<bfn::IAnalyticsPreprocessor>&,
                          const std::vector<std::string>&) override {}
    void AddPostprocessors(const bfn::HandlerList<bfn::IAnalyticsPostprocessor>&,
                           const std::vector<std::string>&) override {}

    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> events;
};

// Shows no ads by itself: handlers run only when a test raises willBeShown or wasShown.
class QuietAdsHelper final : public bfn::ITelemetryAdsHelper {
public:
    engine::NewSubscription AddAdWillBeShownHandler(std::function<void()> handler) override {
        return willBeShown.Add(std::move(handler));
    }
    void RemoveAdWillBeShownHandler(engine::EventToken token) override { willBeShown.Remove(token); }
    engine::NewSubscription AddAdWasShownHandler(std::function<void()> handler) override {
        return wasShown.Add(std::move(handler));
    }
    void RemoveAdWasShownHandler(engine::EventToken token) override { wasShown.Remove(token); }
    engine::Event<> willBeShown;
    engine::Event<> wasShown;
};

// Pause, focus and update reach the handlers only when a test raises the matching event, so no
// time passes unless the test says so.
class QuietLifecycleHelper final : public bfn::ITelemetryLifecycleHelper {
public:
    engine::NewSubscription AddApplicationPauseHandler(std::function<void(bool)> handler) override {
        return paused.Add(std::move(handler));
    }
    void RemoveApplicationPauseHandler(engine::EventToken token) override { paused.Remove(token); }
    engine::NewSubscription AddApplicationFocusHandler(std::function<void(bool)> handler) override {
        return focused.Add(std::move(handler));
    }
    void RemoveApplicationFocusHandler(engine::EventToken token) override { focused.Remove(token); }
    engine::NewSubscription AddUpdateHandler(std::function<void(float)> handler) override {
        return updated.Add(std::move(handler));
    }
    void RemoveUpdateHandler(engine::EventToken token) override { updated.Remove(token); }
    // Finishes with true without waiting for the given instruction, so code that awaits it goes
    // straight on.
    engine::Task<bool> AsyncYieldInstruction(bfn::YieldInstruction) override { co_return true; }
    engine::Event<bool> paused;
    engine::Event<bool> focused;
    engine::Event<float> updated;
};

// Answers the same each time: a first startup, with 0 as the time from startup.
class FixedStartupInfo final : public bfn::ITelemetryStartupInfoProvider {
public:
    bool FirstStartup() const override { return true; }
    std::int64_t GetTimeFromStartup() const override { return 0; }
};

// The host's side as a test sets it up.
class FakeTelemetryProxy final : public bfn::ITelemetryProxy {
public:
    // The getters return the interface types telemetry asks for, while the public members keep the
    // concrete fakes. Both point at the same objects, so a test can set
    // proxy->remoteConfig->config and telemetry will read it.
    std::shared_ptr<bfn::IAnalytics> Analytics() const override { return analytics; }
    std::shared_ptr<bfn::ITelemetryAdsHelper> AdsHelper() const override { return adsHelper; }
    std::shared_ptr<bfn::ITelemetryLifecycleHelper> LifecycleHelper() const override { return lifecycleHelper; }
    std::shared_ptr<bfn::ILogger<>> Logger() const override { return logger; }
    std::shared_ptr<bfn::ITelemetryRemoteConfig> RemoteConfig() const override { return remoteConfig; }
    std::shared_ptr<bfn::ITelemetryStartupInfoProvider> StartupInfoProvider() const override { return startupInfo; }

    // Each part exists from construction, so no getter returns null unless a test resets the
    // member.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<QuietAdsHelper> adsHelper = std::make_shared<QuietAdsHelper>();
    std::shared_ptr<QuietLifecycleHelper> lifecycleHelper = std::make_shared<QuietLifecycleHelper>();
    std::shared_ptr<bfn::ILogger<>> logger = VerboseTelemetryLogger();
    std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<FixedStartupInfo> startupInfo = std::make_shared<FixedStartupInfo>();
};

}  // namespace telemetry_test
