#pragma once

#include <cstdint>
#include <memory>

#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Adds the device's memory figures to an event's Payload: total and
// available memory in whole megabytes, and whether memory runs low.
class MemoryInfoDecorator final : public IAnalyticsDecorator {
public:
    static constexpr const char* TotalMemoryAnalyticsKey = "memory_total";
    static constexpr const char* AvailableMemoryAnalyticsKey = "memory_available";
    static constexpr const char* IsLowMemoryAnalyticsKey = "memory_is_low";

    // Throws std::invalid_argument without a proxy.
    explicit MemoryInfoDecorator(std::shared_ptr<IAnalyticsProxy> proxy);

    void DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

    // Whole megabytes (1,048,576 bytes), rounded toward zero.
    static std::int64_t ConvertToMb(std::int64_t bytes);

private:
    std::shared_ptr<IAnalyticsProxy> _proxy;
    std::shared_ptr<ILogger<MemoryInfoDecorator>> _logger;
};

}  // namespace bfn
