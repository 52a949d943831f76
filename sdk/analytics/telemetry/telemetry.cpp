/*
 * Turns a configuration record into a yes or no for this run and hands the answer first to the
 * reporters, then to the collectors. Initialize makes the first such pass and subscribes to
 * updates, which repeat it, so a later record can switch telemetry on, off or to other metrics.
 * Trace calls and the playable notice are turned away until Initialize has succeeded. The factory
 * wires the parts so that collectors report into the same registry that the pass switches.
 */
#include "sdk/analytics/telemetry/telemetry.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/invariant_text.h"
#include "sdk/analytics/telemetry/collectors/app_install_size_collector.h"
#include "sdk/analytics/telemetry/collectors/battery_collector.h"
#include "sdk/analytics/telemetry/collectors/data_download_volume_collector.h"
#include "sdk/analytics/telemetry/collectors/fps_collector.h"
#include "sdk/analytics/telemetry/collectors/load_time_collector.h"
#include "sdk/analytics/telemetry/collectors/resume_time_collector.h"
#include "sdk/analytics/telemetry/collectors/runtime_memory_collector.h"
#include "sdk/analytics/telemetry/collectors/startup_time_helper.h"
#include "sdk/analytics/telemetry/collectors/thermal_state_collector.h"
#include "sdk/analytics/telemetry/low_end_device_helper.h"
#include "sdk/analytics/telemetry/metric.h"
#include "sdk/analytics/telemetry/reporters_registry.h"

namespace bfn {

Telemetry::Telemetry(std::shared_ptr<ITelemetryRemoteConfig> remoteConfig,
                     std::shared_ptr<ICollectorsRegistry> collectorsRegistry,
                     std::shared_ptr<IReportersRegistry> reportersRegistry, std::shared_ptr<ILogger<>> logger,
                     const ActivationDraw& activationDraw)
    : remoteConfig(std::move(remoteConfig)),
      collectorsRegistry(std::move(collectorsRegistry)),
      reportersRegistry(std::move(reportersRegistry)),
      logger(std::move(logger)),
      activationRateValue(activationDraw ? activationDraw() : engine::Random::value()),
      isLowEndDevice(LowEndDeviceHelper::IsThisALowEndDevice()) {
    // The parameters share the members' names and have been moved from, so the checks must go
    // through this. A throw here also means the destructor never runs, which lets it use
    // remoteConfig unchecked. The logger may be null, as each use tests it.
    if (!this->remoteConfig) throw std::invalid_argument("Value cannot be null. (Parameter 'remoteConfig')");
    if (!this->collectorsRegistry)
        throw std::invalid_argument("Value cannot be null. (Parameter 'collectorsRegistry')");
    if (!this->reportersRegistry) throw std::invalid_argument("Value cannot be null. (Parameter 'reportersRegistry')");
}

Telemetry::~Telemetry() {
    // The handler captures this, so it must be gone before the object is; 0 means that none was
    // added.
    if (configUpdatedToken != 0) remoteConfig->RemoveTelemetryConfigUpdatedHandler(configUpdatedToken);
}

void Telemetry::Initialize() {
    if (initialized) {
        if (const auto* warning = logger ? logger->Warning() : nullptr)
            warning->Log("Telemetry is already initialized.");
        return;
    }
    try {
        LogVerbose("Initialize Telemetry");
        // Applies the record held now, before listening for later ones. If this throws, the
        // exception is logged and not passed on, initialized stays false, and Initialize can be
        // called again.
        OnConfigUpdated(remoteConfig->Config());
        // A retry after a failed Initialize must not add a second handler.
        if (configUpdatedToken == 0) {
            configUpdatedToken = remoteConfig->AddTelemetryConfigUpdatedHandler(
                [this](std::shared_ptr<const ITelemetryConfigData> config) {
                    // The update is raised inside remote configuration's own
                    // event: a failing pass must not break its other listeners.
                    try {
                        OnConfigUpdated(config);
                    } catch (const std::exception& error) {
                        engine::Log::Exception(error, "[BFNSDK][Telemetry] Configuration update error");
                    }
                });
        }
        // Set last, so a failed attempt leaves the trace calls refused and the next Initialize
        // does the full work.
        initialized = true;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[BFNSDK][Telemetry] Initialization error");
    }
}

bool Telemetry::ShouldEnableTelemetry(const std::shared_ptr<const ITelemetryConfigData>& config) const {
    // A missing record counts as off. A true result therefore proves that config is not null,
    // which OnConfigUpdated relies on.
    if (!config || !config->Enabled()) return false;
    if (!config->LowEndDevicesEnabled() && isLowEndDevice) {
        LogVerbose("Telemetry Initialization discarded due to LowEndDevice rules");
        return false;
    }
    // The draw is fixed for the run while the rate may change: a draw of 0.3 is out at a rate of
    // 0.25 and comes in when an update raises it to 0.5. Equality passes, so a rate of 1 admits
    // every draw in [0, 1], 1 included.
    if (activationRateValue > config->ActivationRate()) {
        LogVerbose("Telemetry Initialization discarded due to activation rate of " +
                   engine::FormatInvariant(config->ActivationRate()));
        return false;
    }
    return true;
}

void Telemetry::OnConfigUpdated(const std::shared_ptr<const ITelemetryConfigData>& config) {
    const bool enable = ShouldEnableTelemetry(config);
    // The outlets are switched before the collectors, so that when telemetry comes on, a collector
    // that reports as soon as it is set up finds them already enabled.
    reportersRegistry->SetEnabled(enable);
    // When telemetry is off the list is empty, but the collectors still get their pass: that is
    // what clears their earlier metrics and switches them off. The record is read only when enable
    // is true, since it may be null otherwise.
    const auto metrics = MetricAliases::ParseToMetrics(enable ? config->EnabledMetrics() : std::nullopt);
    collectorsRegistry->SetupCollectors(metrics);
}

bool Telemetry::RefusedBeforeInitialize(const char* operation) const {
    // The refusal does not depend on the logger: without one the call is still dropped, just
    // silently.
    if (initialized) return false;
    if (const auto* error = logger ? logger->Error() : nullptr)
        error->Log(std::string("Cannot invoke Telemetry.") + operation + " before Telemetry is initialized.");
    return true;
}

void Telemetry::StartTrace(const std::string& traceName) {
    // Only initialisation is tested here. After it, calls are passed on even when the
    // configuration has telemetry off, and the disabled trace reporter ignores them.
    if (RefusedBeforeInitialize("StartTrace")) return;
    reportersRegistry->GetTraceReporter()->StartTrace(traceName);
}

void Telemetry::StopTrace(const std::string& traceName) {
    if (RefusedBeforeInitialize("StopTrace")) return;
    reportersRegistry->GetTraceReporter()->StopTrace(traceName);
}

void Telemetry::SetAttribute(const std::string& traceName, const std::string& attribute, const std::string& value) {
    if (RefusedBeforeInitialize("SetAttribute")) return;
    reportersRegistry->GetTraceReporter()->SetAttribute(traceName, attribute, value);
}

void Telemetry::SetMetric(const std::string& traceName, const std::string& metric, std::int64_t value) {
    if (RefusedBeforeInitialize("SetMetric")) return;
    reportersRegistry->GetTraceReporter()->SetMetric(traceName, metric, value);
}

void Telemetry::NotifyGameIsPlayable() {
    // A notice that comes too early is dropped, not kept for Initialize to deliver later.
    if (RefusedBeforeInitialize("NotifyGameIsPlayable")) return;
    collectorsRegistry->NotifyGameIsPlayable();
}

void Telemetry::LogVerbose(const std::string& message) const {
    if (const auto* verbose = logger ? logger->Verbose() : nullptr) verbose->Log(message);
}

TelemetryFactory::TelemetryFactory(std::shared_ptr<ITelemetryProxy> proxy) : _proxy(std::move(proxy)) {
    if (!_proxy) throw std::invalid_argument("Value cannot be null. (Parameter 'proxy')");
}

std::shared_ptr<CollectorsRegistry> TelemetryFactory::CreateCollectorsRegistry(
    const ITelemetryProxy& proxy, std::shared_ptr<IMetricReporter> metricReporter) {
    const auto lifecycle = proxy.LifecycleHelper();
    const auto logger = proxy.Logger();
    const auto startupInfo = proxy.StartupInfoProvider();
    // Without a start-up provider the run counts as a later one, not the first.
    const bool firstStartup = startupInfo && startupInfo->FirstStartup();
    // Kept in a variable because the registry receives the same object twice: in the list, as one
    // collector among the others, and by itself with its own type.
    auto loadTime = std::make_shared<LoadTimeCollector>(metricReporter, logger, firstStartup);
    std::vector<std::shared_ptr<IMetricCollector>> collectors{
        loadTime,
        std::make_shared<FPSCollector>(metricReporter, lifecycle, logger),
        std::make_shared<RuntimeMemoryCollector>(metricReporter, lifecycle, logger),
        std::make_shared<ThermalStateCollector>(metricReporter, lifecycle, logger),
        std::make_shared<BatteryCollector>(metricReporter, lifecycle, logger),
        std::make_shared<ResumeTimeCollector>(metricReporter, lifecycle, proxy.AdsHelper(), logger),
        std::make_shared<AppInstallSizeCollector>(metricReporter, logger, firstStartup),
        std::make_shared<DataDownloadVolumeCollector>(metricReporter, lifecycle, logger, firstStartup),
    };
    return std::make_shared<CollectorsRegistry>(std::move(collectors), std::move(loadTime),
                                                &StartupTimeHelper::GetTimeFromStartup);
}

std::shared_ptr<Telemetry> TelemetryFactory::Create() const {
    // Built first because the collectors need it to report into. The one object then serves both
    // sides: as the metric reporter for the collectors and as the registry Telemetry switches on
    // and off.
    auto reporters = std::make_shared<ReportersRegistry>(_proxy->Analytics(), _proxy->Logger());
    auto collectors = CreateCollectorsRegistry(*_proxy, reporters);
    return std::make_shared<Telemetry>(_proxy->RemoteConfig(), std::move(collectors), std::move(reporters),
                                       _proxy->Logger());
}

}  // namespace bfn
