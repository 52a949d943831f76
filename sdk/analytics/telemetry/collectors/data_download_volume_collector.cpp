/*
 * Waits for a set time of frame updates after enabling, then measures the app's data folder once
 * and reports it in kilobytes. The status moves from Undefined to Pending when the handler is
 * registered and to Sent when the measuring starts. The measuring is a coroutine that nobody waits
 * for, so it checks for itself that the collector still exists.
 */
#include "sdk/analytics/telemetry/collectors/data_download_volume_collector.h"

#include <exception>
#include <string>
#include <utility>

#include "sdk/analytics/telemetry/collectors/install_size_helper.h"

namespace bfn {

DataDownloadVolumeCollector::DataDownloadVolumeCollector(std::shared_ptr<IMetricReporter> metricReporter,
                                                         std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                                                         std::shared_ptr<ILogger<>> logger, bool isFirstTime)
    : MetricCollector(std::move(metricReporter), std::move(logger)),
      lifecycleHelper(std::move(lifecycleHelper)),
      isFirstTime(isFirstTime) {}

DataDownloadVolumeCollector::~DataDownloadVolumeCollector() { Unsubscribe(); }

void DataDownloadVolumeCollector::Unsubscribe() {
    if (updateToken != 0) lifecycleHelper->RemoveUpdateHandler(std::exchange(updateToken, 0));
}

void DataDownloadVolumeCollector::SetEnabled(bool enable) {
    // Done for both directions, so enabling twice replaces the handler and time is not counted
    // double.
    Unsubscribe();
    if (!enable) {
        isEnabled = false;
        return;
    }
    isEnabled = isFirstTime;
    if (!isFirstTime || reportStatus == ReportStatus::Sent) return;
    // Disabling leaves Pending and the elapsed time as they are: off after 40 s and on again, the
    // measurement comes 20 s later.
    reportStatus = ReportStatus::Pending;
    updateToken = lifecycleHelper->AddUpdateHandler([this](float deltaTime) { OnUpdate(deltaTime); });
}

void DataDownloadVolumeCollector::OnUpdate(float deltaTime) {
    if (reportStatus != ReportStatus::Pending) return;
    elapsedCheckTime += deltaTime;
    if (elapsedCheckTime < static_cast<float>(ReportingIntervalInSeconds)) return;
    // Set before the measuring starts, so no later update or enabling can launch a second one,
    // even if this one fails.
    reportStatus = ReportStatus::Sent;
    Measure().Forget();
    Unsubscribe();
}

engine::Task<> DataDownloadVolumeCollector::Measure() {
    const std::weak_ptr<int> alive = lifetime;
    std::string failure;
    std::int64_t kilobytes = 0;
    try {
        // This is the folder's whole size at that moment, not a difference between two readings.
        engine::Task<std::int64_t> size = InstallSizeHelper::GetDownloadedContentSizeKb();
        kilobytes = co_await size;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The collector may have been destroyed during the await; its members may be used only past
    // this check.
    if (alive.expired()) co_return;
    if (failure.empty()) {
        ReportEvent(Metric::DataDownloadVolume, static_cast<float>(kilobytes));
        co_return;
    }
    if (const auto* log = Logger ? Logger->Error() : nullptr)
        log->Log("Failed to report downloaded data size: " + failure);
}

}  // namespace bfn
