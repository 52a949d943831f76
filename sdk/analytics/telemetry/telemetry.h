#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "sdk/analytics/telemetry/collectors_registry.h"
#include "sdk/analytics/telemetry/reporter_interfaces.h"
#include "sdk/analytics/telemetry/telemetry_interface.h"
#include "sdk/analytics/telemetry/telemetry_proxy.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Decides, from the "telemetry" record, whether this run takes part and
// which metrics it collects, and fans each decision out to the reporters and
// the collectors. The draw against the activation rate and the low-end
// verdict are taken once, at construction, so they hold for the whole run.
class Telemetry final : public ITelemetry {
public:
    // A number in [0, 1] for the activation draw.
    using ActivationDraw = std::function<float()>;

    // The draw defaults to the engine's shared generator. The remote-config
    // view and both registries are required (std::invalid_argument).
    Telemetry(std::shared_ptr<ITelemetryRemoteConfig> remoteConfig,
              std::shared_ptr<ICollectorsRegistry> collectorsRegistry,
              std::shared_ptr<IReportersRegistry> reportersRegistry, std::shared_ptr<ILogger<>> logger,
              const ActivationDraw& activationDraw = nullptr);
    ~Telemetry() override;
    Telemetry(const Telemetry&) = delete;
    Telemetry& operator=(const Telemetry&) = delete;

    void Initialize() override;
    void StartTrace(const std::string& traceName) override;
    void StopTrace(const std::string& traceName) override;
    void SetAttribute(const std::string& traceName, const std::string& attribute, const std::string& value) override;
    void SetMetric(const std::string& traceName, const std::string& metric, std::int64_t value) override;
    void NotifyGameIsPlayable() override;

    // One configuration pass; none switches everything off.
    void OnConfigUpdated(const std::shared_ptr<const ITelemetryConfigData>& config);
    bool ShouldEnableTelemetry(const std::shared_ptr<const ITelemetryConfigData>& config) const;

    bool Initialized() const { return initialized; }
    float ActivationRateValue() const { return activationRateValue; }
    bool IsLowEndDevice() const { return isLowEndDevice; }

private:
    // Logs the call that came before Initialize; true when it did.
    bool RefusedBeforeInitialize(const char* operation) const;
    void LogVerbose(const std::string& message) const;

    std::shared_ptr<ITelemetryRemoteConfig> remoteConfig;
    std::shared_ptr<ICollectorsRegistry> collectorsRegistry;
    std::shared_ptr<IReportersRegistry> reportersRegistry;
    std::shared_ptr<ILogger<>> logger;
    float activationRateValue = 0.0f;
    bool isLowEndDevice = false;
    bool initialized = false;
    engine::EventToken configUpdatedToken = 0;
};

// Builds telemetry over the host's proxy: the reporters, the collectors in
// their fixed order, and the run's decision inputs.
class TelemetryFactory {
public:
    // Throws std::invalid_argument naming "proxy" when there is none.
    explicit TelemetryFactory(std::shared_ptr<ITelemetryProxy> proxy);

    std::shared_ptr<Telemetry> Create() const;

    // The collectors, every one created disabled, over the reporters, in
    // the order every pass reaches them: load time, frame rate, memory,
    // thermal state, battery, resume time, install size, data volume. The
    // load time ends at the start-up helper's clock.
    static std::shared_ptr<CollectorsRegistry> CreateCollectorsRegistry(
        const ITelemetryProxy& proxy, std::shared_ptr<IMetricReporter> metricReporter);

private:
    std::shared_ptr<ITelemetryProxy> _proxy;
};

}  // namespace bfn
