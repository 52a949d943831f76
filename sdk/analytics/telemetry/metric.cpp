/*
 * Translates between metrics and text: display names, the aliases accepted in configuration lists,
 * and trace names. The tables are separate, so a new metric may need an entry in each.
 */
#include "sdk/analytics/telemetry/metric.h"

#include <array>
#include <utility>

#include "sdk/analytics/telemetry/logger_helper.h"

namespace bfn {

namespace {

// MetricName indexes this table with the metric's numeric value, so the order must follow the
// enum.
constexpr std::array<const char*, 13> kMetricNames = {
    "Undefined",          "FirstLoadTime",  "SubsequentLoadTime", "FrameStability", "FrameAverage",
    "RuntimeMemory",      "ThermalState",   "BatteryConsumption", "ResumeTime",     "DownloadFrequency",
    "DataDownloadVolume", "AppInstallSize", "InstallDownloadSize"};

// Not the same spellings as above: "Battery" gives BatteryConsumption and "FrameStabilityAverage"
// gives FrameAverage. Undefined, DownloadFrequency and InstallDownloadSize have no alias.
constexpr std::array<std::pair<std::string_view, Metric>, 10> kAliases = {{
    {"FirstLoadTime", Metric::FirstLoadTime},
    {"SubsequentLoadTime", Metric::SubsequentLoadTime},
    {"FrameStability", Metric::FrameStability},
    {"FrameStabilityAverage", Metric::FrameAverage},
    {"RuntimeMemory", Metric::RuntimeMemory},
    {"ThermalState", Metric::ThermalState},
    {"Battery", Metric::BatteryConsumption},
    {"ResumeTime", Metric::ResumeTime},
    {"AppInstallSize", Metric::AppInstallSize},
    {"DataDownloadVolume", Metric::DataDownloadVolume},
}};

}  // namespace

std::string MetricName(Metric metric) {
    const auto index = static_cast<std::int32_t>(metric);
    // A value outside the table comes back as its number in text, such as "13".
    if (index < 0 || index >= static_cast<std::int32_t>(kMetricNames.size())) return std::to_string(index);
    return kMetricNames[static_cast<std::size_t>(index)];
}

std::optional<Metric> MetricAliases::TryGetMetric(std::string_view name) {
    for (const auto& [alias, metric] : kAliases)
        if (alias == name) return metric;
    return std::nullopt;
}

// Keeps the order and any duplicates. An absent list gives an empty result without a warning.
std::vector<Metric> MetricAliases::ParseToMetrics(const std::optional<std::vector<std::string>>& metrics) {
    std::vector<Metric> result;
    if (!metrics) return result;
    for (const auto& name : *metrics)
        if (const auto metric = TryGetMetric(name)) result.push_back(*metric);
    // Three names with one unknown give two metrics, and 2 < 3 logs a single warning however many
    // were skipped.
    if (result.size() < metrics->size()) LoggerHelper::LogWarning(MismatchWarning);
    return result;
}

// Only these three metrics have a trace name; callers must handle nullopt for the rest.
std::optional<std::string> TraceNames::TryGetName(Metric metric) {
    switch (metric) {
        case Metric::FirstLoadTime: return "[BFN] First Load Time";
        case Metric::SubsequentLoadTime: return "[BFN] 1+ Load Time";
        case Metric::ResumeTime: return "[BFN] Game Resume Time";
        default: return std::nullopt;
    }
}

}  // namespace bfn
