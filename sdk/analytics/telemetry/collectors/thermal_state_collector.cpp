/*
 * Passes thermal changes from the plug-in's listener to the update handler through one atomic
 * word. OnThermalStatusChanged stores a new state as Pending; OnUpdate, at its interval, turns
 * Pending into Sent and reports the state. SetEnabled connects both ends before it switches the
 * plug-in on.
 */
#include "sdk/analytics/telemetry/collectors/thermal_state_collector.h"

#include <utility>

namespace bfn {

namespace {

using Status = ThermalStateCollector::ReportStatus;

// Pending with Serious packs to (1 << 8) | 2 = 258. The mask keeps the sign bits of Unknown, -1,
// out of the status.
std::int32_t Pack(ThermalState state, Status status) {
    return (static_cast<std::int32_t>(status) << 8) | (static_cast<std::int32_t>(state) & 0xff);
}

// The signed 8-bit cast brings a low byte of 255 back to -1, Unknown.
ThermalState StateOf(std::int32_t packed) { return static_cast<ThermalState>(static_cast<std::int8_t>(packed & 0xff)); }

Status StatusOf(std::int32_t packed) { return static_cast<Status>(packed >> 8); }

}  // namespace

ThermalStateCollector::ThermalStateCollector(std::shared_ptr<IMetricReporter> metricReporter,
                                             std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                                             std::shared_ptr<ILogger<>> logger)
    : MetricCollector(std::move(metricReporter), std::move(logger)),
      lifecycleHelper(std::move(lifecycleHelper)),
      stateAndStatus(Pack(ThermalState::Unknown, Status::Undefined)) {}

ThermalStateCollector::~ThermalStateCollector() {
    // The listener must be gone before the collector it calls into.
    if (changeToken != 0) thermalStateHelper.UnsubscribeToChanges(changeToken);
    if (updateToken != 0) lifecycleHelper->RemoveUpdateHandler(updateToken);
}

void ThermalStateCollector::SetEnabled(bool enable) {
    if (enable == isEnabled) return;
    if (enable) {
        // Still subscribed when the plug-in refused the last enabling.
        if (changeToken == 0)
            changeToken =
                thermalStateHelper.SubscribeToChanges([this](std::int32_t status) { OnThermalStatusChanged(status); });
        if (updateToken == 0)
            updateToken = lifecycleHelper->AddUpdateHandler([this](float deltaTime) { OnUpdate(deltaTime); });
    } else {
        thermalStateHelper.UnsubscribeToChanges(std::exchange(changeToken, 0));
        lifecycleHelper->RemoveUpdateHandler(std::exchange(updateToken, 0));
    }
    // If enabling throws here, isEnabled stays false, so the next enabling tries the plug-in again
    // with the subscriptions already in place.
    thermalStateHelper.SetEnabled(enable);
    isEnabled = enable;
}

void ThermalStateCollector::OnThermalStatusChanged(std::int32_t status) {
    const ThermalState state = ParseThermalState(status);
    std::int32_t current = stateAndStatus.load();
    // A repeated state leaves the word alone, so a move from code 3 to 4, both Critical, makes no
    // new report. A failed exchange reloads current, and the comparison is made again.
    while (StateOf(current) != state) {
        if (stateAndStatus.compare_exchange_weak(current, Pack(state, Status::Pending))) return;
    }
}

void ThermalStateCollector::OnUpdate(float deltaTime) {
    elapsedCheckTime += deltaTime;
    if (elapsedCheckTime < static_cast<float>(CheckIntervalInSeconds)) return;
    elapsedCheckTime = 0.0f;
    std::int32_t current = stateAndStatus.load();
    while (StatusOf(current) == Status::Pending) {
        // If the listener stores a newer state after the load, the exchange fails, current takes
        // the new word and that state is sent instead. A plain store could overwrite the newer
        // state and lose the change.
        if (stateAndStatus.compare_exchange_weak(current, Pack(StateOf(current), Status::Sent))) {
            ReportEvent(Metric::ThermalState, ThermalStateName(StateOf(current)));
            return;
        }
    }
}

ThermalState ThermalStateCollector::LastThermalState() const { return StateOf(stateAndStatus.load()); }

ThermalStateCollector::ReportStatus ThermalStateCollector::Status() const { return StatusOf(stateAndStatus.load()); }

}  // namespace bfn
