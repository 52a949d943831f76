#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sdk/analytics/telemetry/metric.h"
#include "sdk/analytics/telemetry/metric_collector.h"

namespace bfn {

class ICollectorsRegistry {
public:
    virtual ~ICollectorsRegistry() = default;
    // Hands the pass's metrics to every collector, in creation order.
    virtual void SetupCollectors(const std::vector<Metric>& enabledMetrics) = 0;
    virtual void NotifyGameIsPlayable() = 0;
};

// The collector that NotifyGameIsPlayable ends the load time of.
class ILoadTimeCollector {
public:
    virtual ~ILoadTimeCollector() = default;
    // -1 when the platform could not say.
    virtual void ReportLoadTime(std::int64_t millisecondsSinceStartup) = 0;
};

class CollectorsRegistry final : public ICollectorsRegistry {
public:
    // Milliseconds since the app's activity was created; -1 when unknown.
    using StartupClock = std::function<std::int64_t()>;

    // The collectors in the order every pass reaches them. The load-time
    // collector is normally one of them; without one, or without a clock,
    // NotifyGameIsPlayable has nothing to tell or gives -1.
    CollectorsRegistry(std::vector<std::shared_ptr<IMetricCollector>> collectors,
                       std::shared_ptr<ILoadTimeCollector> loadTimeCollector = nullptr,
                       StartupClock millisecondsSinceStartup = nullptr);

    // A collector that throws ends the pass there: the ones after it keep
    // their previous setup, and the error reaches the caller.
    void SetupCollectors(const std::vector<Metric>& enabledMetrics) override;
    void NotifyGameIsPlayable() override;

    const std::vector<std::shared_ptr<IMetricCollector>>& Collectors() const { return _collectors; }

private:
    std::vector<std::shared_ptr<IMetricCollector>> _collectors;
    std::shared_ptr<ILoadTimeCollector> _loadTimeCollector;
    StartupClock _millisecondsSinceStartup;
};

}  // namespace bfn
