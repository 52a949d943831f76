#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace bfn {

// The telemetry switches as the core reads them.
class ITelemetryConfigData {
public:
    virtual ~ITelemetryConfigData() = default;
    virtual bool Enabled() const = 0;
    // Whether telemetry may run on a device the low-end rules single out.
    virtual bool LowEndDevicesEnabled() const = 0;
    // The share of runs that take part, 0 to 1.
    virtual float ActivationRate() const = 0;
    // Aliases of the metrics to collect; none when the record has no list.
    virtual const std::optional<std::vector<std::string>>& EnabledMetrics() const = 0;
};

// The remote record under "telemetry". There is no default record: without
// one in remote configuration, telemetry stays off.
class TelemetryConfig final : public ITelemetryConfigData {
public:
    static constexpr const char* Key = "telemetry";

    bool Enabled() const override { return _enabled; }
    bool LowEndDevicesEnabled() const override { return _lowEndDevicesEnabled; }
    float ActivationRate() const override { return _activationRate; }
    const std::optional<std::vector<std::string>>& EnabledMetrics() const override { return _enabledMetrics; }

    void SetEnabled(bool enabled) { _enabled = enabled; }
    void SetLowEndDevicesEnabled(bool enabled) { _lowEndDevicesEnabled = enabled; }
    void SetActivationRate(float rate) { _activationRate = rate; }
    void SetEnabledMetrics(std::optional<std::vector<std::string>> metrics) { _enabledMetrics = std::move(metrics); }

    // "enabled", "low_end_devices_enabled", "activation_rate", "enabled_metrics".
    static const engine::JsonFieldTable<TelemetryConfig>& JsonFields();

private:
    bool _enabled = false;
    bool _lowEndDevicesEnabled = false;
    float _activationRate = 0.0f;
    std::optional<std::vector<std::string>> _enabledMetrics;
};

// The collectors' fixed pacing.
struct CollectorsConfig {
    struct Battery {
        static constexpr int ReportsToBeSent = 6;
        static constexpr int ReportingIntervalInSeconds = 300;
    };
    struct FPS {
        static constexpr int ReportsToBeSent = 6;
        static constexpr int ReportingIntervalInSeconds = 60;
    };
    struct RuntimeMemory {
        static constexpr int ReportsToBeSent = 6;
        static constexpr int ReportingIntervalInSeconds = 60;
    };
    struct ThermalState {
        static constexpr int CheckIntervalInSeconds = 10;
    };
    struct ResumeTime {
        static constexpr int ReportsToBeSent = 5;
        static constexpr float MaxPauseUnfocusEventGapInSeconds = 1.0f;
    };
    struct DataDownloadVolume {
        static constexpr int ReportingIntervalInSeconds = 60;
    };
};

}  // namespace bfn
