/*
 * Cuts the wanted list down to what the collector can produce, then lets a report through to the
 * reporter only while its metric is in that set. Until a first Setup the set is empty, so nothing
 * gets out.
 */
#include "sdk/analytics/telemetry/metric_collector.h"

namespace bfn {

void MetricCollector::Setup(const std::vector<Metric>& metricsToCollect) {
    enabledMetrics.clear();
    const auto& collectable = CollectableMetrics();
    for (const Metric metric : metricsToCollect) {
        if (!collectable.contains(metric)) continue;
        if (const auto* verbose = Logger ? Logger->Verbose() : nullptr)
            verbose->Log("Enable Metric: " + MetricName(metric));
        enabledMetrics.insert(metric);
    }
    // Runs on every pass, even when the answer is the same as before, so an override must bear
    // repeated calls with an unchanged value.
    SetEnabled(!enabledMetrics.empty());
}

void MetricCollector::ReportEvent(Metric metric, const std::string& metricValue) {
    if (enabledMetrics.contains(metric)) metricReporter->ReportEvent(metric, metricValue);
}

void MetricCollector::ReportEvent(Metric metric, float metricValue) {
    if (enabledMetrics.contains(metric)) metricReporter->ReportEvent(metric, metricValue);
}

void MetricCollector::ReportTrace(Metric metric, std::int32_t millisecondsDuration) {
    if (enabledMetrics.contains(metric)) metricReporter->ReportTrace(metric, millisecondsDuration);
}

}  // namespace bfn
