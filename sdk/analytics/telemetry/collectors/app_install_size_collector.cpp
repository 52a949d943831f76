/*
 * Measures the installed app's size once and reports it in kilobytes. Enabling on a first start
 * launches a coroutine that nobody waits for; it awaits the size and then reports or logs.
 */
#include "sdk/analytics/telemetry/collectors/app_install_size_collector.h"

#include <exception>
#include <string>
#include <utility>

#include "sdk/analytics/telemetry/collectors/install_size_helper.h"

namespace bfn {

AppInstallSizeCollector::AppInstallSizeCollector(std::shared_ptr<IMetricReporter> metricReporter,
                                                 std::shared_ptr<ILogger<>> logger, bool isFirstTime)
    : MetricCollector(std::move(metricReporter), std::move(logger)), isFirstTime(isFirstTime) {}

void AppInstallSizeCollector::SetEnabled(bool enable) {
    if (!enable) {
        isEnabled = false;
        return;
    }
    isEnabled = isFirstTime;
    if (!isFirstTime || reportStatus == ReportStatus::Sent) return;
    // Set before the measuring starts, so enabling again meanwhile does not launch a second one. A
    // failed measurement is not tried again either.
    reportStatus = ReportStatus::Sent;
    Measure().Forget();
}

engine::Task<> AppInstallSizeCollector::Measure() {
    // The collector may be destroyed while the size is awaited. This local lives in the
    // coroutine's own frame and can be asked without touching the object.
    const std::weak_ptr<int> alive = lifetime;
    std::string failure;
    std::int64_t kilobytes = 0;
    try {
        engine::Task<std::int64_t> size = InstallSizeHelper::GetInstallSizeKb();
        kilobytes = co_await size;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Must come before ReportEvent and Logger, which belong to the collector.
    if (alive.expired()) co_return;
    if (failure.empty()) {
        ReportEvent(Metric::AppInstallSize, static_cast<float>(kilobytes));
        co_return;
    }
    if (const auto* log = Logger ? Logger->Error() : nullptr) log->Log("Failed to report app install size: " + failure);
}

}  // namespace bfn
