/*
 * Passes metric values on to two outlets: events go to the event reporter as they come, while a
 * duration becomes a start and a delayed stop on the trace reporter. The enabled state is not kept
 * here, so reports are forwarded even while telemetry is off, and the outlets decide what to drop.
 * The logger may be null; logging is then skipped.
 */
#include "sdk/analytics/telemetry/reporters_registry.h"

#include <algorithm>
#include <utility>

#include "engine/core/application.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/text/invariant_text.h"
#include "sdk/analytics/telemetry/analytics_event_reporter.h"
#include "sdk/analytics/telemetry/android_trace_reporter.h"
#include "sdk/analytics/telemetry/editor_reporter.h"

namespace bfn {

namespace {

// The platform is tested at run time, once per registry, so both reporter classes must compile for
// every target.
std::shared_ptr<ITraceReporter> CreateTraceReporter(const std::shared_ptr<ILogger<>>& logger) {
    if (engine::Application::platform == engine::RuntimePlatform::Android)
        return std::make_shared<AndroidTraceReporter>();
    return std::make_shared<EditorReporter>(logger);
}

// Holds the reporter, so a trace still stops when telemetry has gone.
engine::Task<> StopTraceAfter(std::shared_ptr<ITraceReporter> reporter, std::string traceName,
                              std::int32_t milliseconds) {
    // The parameters are taken by value because the caller returns during this wait; a reference
    // to its local trace name would dangle by the time of the stop.
    co_await engine::Delay(milliseconds);
    reporter->StopTrace(traceName);
}

}  // namespace

ReportersRegistry::ReportersRegistry(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<ILogger<>> logger)
    : traceReporter(CreateTraceReporter(logger)), logger(logger) {
    // Set in the body because it moves the logger away: eventReporter is declared first, so in the
    // initialiser list it would run before the two members that still need the logger.
    eventReporter = std::make_shared<AnalyticsEventReporter>(std::move(analytics), std::move(logger));
}

ReportersRegistry::ReportersRegistry(std::shared_ptr<IEventReporter> eventReporter,
                                     std::shared_ptr<ITraceReporter> traceReporter, std::shared_ptr<ILogger<>> logger)
    : eventReporter(std::move(eventReporter)), traceReporter(std::move(traceReporter)), logger(std::move(logger)) {}

void ReportersRegistry::SetEnabled(bool enable) {
    LogVerbose(std::string("SetEnabled: ") + (enable ? "True" : "False"));
    traceReporter->SetEnabled(enable);
    eventReporter->SetEnabled(enable);
}

void ReportersRegistry::ReportEvent(Metric metric, const std::string& metricValue) {
    LogVerbose("ReportEvent: " + MetricName(metric) + " Value: " + metricValue);
    eventReporter->ReportEvent(metric, metricValue);
}

void ReportersRegistry::ReportEvent(Metric metric, float metricValue) {
    LogVerbose("ReportEvent: " + MetricName(metric) + " Value: " + engine::FormatInvariant(metricValue));
    eventReporter->ReportEvent(metric, metricValue);
}

void ReportersRegistry::ReportTrace(Metric metric, std::int32_t millisecondsDuration) {
    const auto traceName = TraceNames::TryGetName(metric);
    // A metric without a trace name is dropped before anything starts, so no trace is left open
    // for it.
    if (!traceName) {
        if (const auto* error = logger ? logger->Error() : nullptr)
            error->Log("ReportEvent Unknown Metric: " + MetricName(metric));
        return;
    }
    LogVerbose("ReportTrace: " + MetricName(metric) + " Duration: " + std::to_string(millisecondsDuration));
    // The start happens within this call, the stop in a task nobody awaits: for 1500 the caller
    // continues at once and StopTrace follows after about 1500 ms.
    traceReporter->StartTrace(*traceName);
    // The wait is never negative: a trace that started must stop.
    StopTraceAfter(traceReporter, *traceName, std::max(millisecondsDuration, std::int32_t{0})).Forget();
}

void ReportersRegistry::LogVerbose(const std::string& message) const {
    if (const auto* verbose = logger ? logger->Verbose() : nullptr) verbose->Log(message);
}

}  // namespace bfn
