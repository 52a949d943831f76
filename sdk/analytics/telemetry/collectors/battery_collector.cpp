/*
 * Samples the battery on a timer fed by frame updates and reports how far the level fell since the
 * last known reading. Enabling takes the starting level and subscribes to updates; each full
 * period then reads the battery, and after the last period the collector switches itself off.
 */
#include "sdk/analytics/telemetry/collectors/battery_collector.h"

#include <cmath>
#include <utility>

#include "engine/platform/battery.h"

namespace bfn {

namespace {

// The tolerance is relative to the marker's size: with -1 it is 0.000001, so an empty battery's 0
// is still a known level.
bool IsUnknownLevel(float level) {
    return std::fabs(level - BatteryCollector::UnknownBatteryLevel) <=
           1e-6f * std::fabs(BatteryCollector::UnknownBatteryLevel);
}

}  // namespace

BatteryCollector::BatteryCollector(std::shared_ptr<IMetricReporter> metricReporter,
                                   std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                                   std::shared_ptr<ILogger<>> logger)
    : MetricCollector(std::move(metricReporter), std::move(logger)), lifecycleHelper(std::move(lifecycleHelper)) {}

BatteryCollector::~BatteryCollector() { Unsubscribe(); }

void BatteryCollector::Unsubscribe() {
    // The token is zeroed as it is handed over, so a second call removes nothing.
    if (updateToken != 0) lifecycleHelper->RemoveUpdateHandler(std::exchange(updateToken, 0));
}

void BatteryCollector::SetEnabled(bool enable) {
    if (enable == isEnabled) return;
    // Once the periods are used up, an attempt to enable falls through to the switching-off path
    // below.
    if (enable && reportsCounter < ReportsToBeSent) {
        // Read afresh, so charge lost while the collector was off is not reported.
        lastLevel = engine::Battery::Level();
        if (updateToken == 0)
            updateToken = lifecycleHelper->AddUpdateHandler([this](float deltaTime) { OnUpdate(deltaTime); });
        isEnabled = true;
        return;
    }
    Unsubscribe();
    isEnabled = false;
}

void BatteryCollector::OnUpdate(float deltaTime) {
    elapsedReportTime += deltaTime;
    if (elapsedReportTime < static_cast<float>(ReportingIntervalInSeconds)) return;
    elapsedReportTime = 0.0f;
    TryReport();
    // An unknown period counts too: the series ends after the same time.
    reportsCounter += 1;
    if (reportsCounter > ReportsToBeSent - 1) SetEnabled(false);
}

void BatteryCollector::TryReport() {
    const engine::BatteryReading reading = engine::Battery::Read();
    // The last known level stays, so the next drop covers both periods: 0.80, unknown, 0.74
    // reports 0.06.
    if (reading.status == engine::BatteryStatus::Unknown || IsUnknownLevel(reading.level)) return;
    const float drop = lastLevel - reading.level;
    // A level that rose, as when charging, counts as no drop: from 0.50 to 0.60 gives 0, and the
    // next period is measured from 0.60.
    ReportEvent(Metric::BatteryConsumption, drop < 0.0f ? 0.0f : drop);
    lastLevel = reading.level;
}

}  // namespace bfn
