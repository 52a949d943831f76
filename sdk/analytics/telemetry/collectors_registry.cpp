/*
 * Passes the enabled metrics to the collectors one after another and, once the game is playable,
 * gives the time since start-up to the load-time collector.
 */
#include "sdk/analytics/telemetry/collectors_registry.h"

#include <utility>

namespace bfn {

CollectorsRegistry::CollectorsRegistry(std::vector<std::shared_ptr<IMetricCollector>> collectors,
                                       std::shared_ptr<ILoadTimeCollector> loadTimeCollector,
                                       StartupClock millisecondsSinceStartup)
    : _collectors(std::move(collectors)),
      _loadTimeCollector(std::move(loadTimeCollector)),
      _millisecondsSinceStartup(std::move(millisecondsSinceStartup)) {}

void CollectorsRegistry::SetupCollectors(const std::vector<Metric>& enabledMetrics) {
    // The pointers are used unchecked, so the list must hold no null.
    for (const auto& collector : _collectors) collector->Setup(enabledMetrics);
}

void CollectorsRegistry::NotifyGameIsPlayable() {
    if (!_loadTimeCollector) return;
    // Calling an empty std::function throws, so the clock is tested first.
    _loadTimeCollector->ReportLoadTime(_millisecondsSinceStartup ? _millisecondsSinceStartup() : -1);
}

}  // namespace bfn
