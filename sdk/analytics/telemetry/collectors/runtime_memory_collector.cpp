/*
 * Samples the memory counter from the update handler and reports it whenever enough seconds have
 * added up, until the quota is reached. SetEnabled starts and stops the recorder together with
 * that handler.
 */
#include "sdk/analytics/telemetry/collectors/runtime_memory_collector.h"

#include <utility>

namespace bfn {

RuntimeMemoryCollector::RuntimeMemoryCollector(std::shared_ptr<IMetricReporter> metricReporter,
                                               std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                                               std::shared_ptr<ILogger<>> logger)
    : MetricCollector(std::move(metricReporter), std::move(logger)), lifecycleHelper(std::move(lifecycleHelper)) {}

RuntimeMemoryCollector::~RuntimeMemoryCollector() { Unsubscribe(); }

void RuntimeMemoryCollector::Unsubscribe() {
    if (updateToken != 0) lifecycleHelper->RemoveUpdateHandler(std::exchange(updateToken, 0));
}

void RuntimeMemoryCollector::SetEnabled(bool enable) {
    // Dropping the old handler first means that enabling twice still leaves one, so time is not
    // counted double.
    Unsubscribe();
    recorder.Stop();
    if (!enable || reportsCounter >= ReportsToBeSent) return;
    recorder.Start();
    updateToken = lifecycleHelper->AddUpdateHandler([this](float deltaTime) { OnUpdate(deltaTime); });
}

void RuntimeMemoryCollector::OnUpdate(float deltaTime) {
    elapsedReportTime += deltaTime;
    if (elapsedReportTime < static_cast<float>(ReportingIntervalInSeconds)) return;
    elapsedReportTime = 0.0f;
    // The shift divides bytes by 1048576 and drops the remainder: 536870912 gives 512.
    ReportEvent(Metric::RuntimeMemory, static_cast<float>(recorder.LastValue() >> 20));
    reportsCounter += 1;
    if (reportsCounter >= ReportsToBeSent) SetEnabled(false);
}

}  // namespace bfn
