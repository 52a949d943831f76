#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bfn {

// What telemetry can measure. The numbers are part of the contract with
// the reporters and the configuration; they never change meaning.
enum class Metric : std::int32_t {
    Undefined = 0,
    FirstLoadTime = 1,
    SubsequentLoadTime = 2,
    FrameStability = 3,
    FrameAverage = 4,
    RuntimeMemory = 5,
    ThermalState = 6,
    BatteryConsumption = 7,
    ResumeTime = 8,
    DownloadFrequency = 9,
    DataDownloadVolume = 10,
    AppInstallSize = 11,
    InstallDownloadSize = 12,
};

// The enumeration name ("FrameAverage"); the number for a value outside it.
std::string MetricName(Metric metric);

// The names under which remote configuration switches metrics on. They are
// not the enumeration names everywhere ("FrameStabilityAverage", "Battery"),
// and they are compared with their letter case.
struct MetricAliases {
    static std::optional<Metric> TryGetMetric(std::string_view name);

    // The metric of each known name, in order and with repeats; unknown names
    // are skipped with one warning for the whole list. No list gives none.
    static std::vector<Metric> ParseToMetrics(const std::optional<std::vector<std::string>>& metrics);

    static constexpr const char* MismatchWarning =
        "Mismatch detected: Some of the parameters do not match the metric configured names. Check that the names of "
        "the metrics provided are present in PredefinedMetricsConfig.";
};

// The performance-trace names of the metrics that are durations.
struct TraceNames {
    static std::optional<std::string> TryGetName(Metric metric);
};

}  // namespace bfn
