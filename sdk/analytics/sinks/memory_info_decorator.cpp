/*
 * Adds memory figures to an event's Payload, read through the proxy and converted from bytes to
 * whole megabytes.
 */
#include "sdk/analytics/sinks/memory_info_decorator.h"

#include <stdexcept>

#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/sinks/decorator_entries.h"
#include "sdk/core/device/memory_info.h"

namespace bfn {

MemoryInfoDecorator::MemoryInfoDecorator(std::shared_ptr<IAnalyticsProxy> proxy)
    : _proxy(std::move(proxy)),
      _logger(AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger<MemoryInfoDecorator>(*LoggerFactory::Default())) {
    // Checks the member and not the parameter, which has been moved from by now.
    if (!_proxy) throw std::invalid_argument("MemoryInfoDecorator needs a proxy");
}

// The device's own figures convert the same way.
std::int64_t MemoryInfoDecorator::ConvertToMb(std::int64_t bytes) { return MemoryInfo{bytes, 0, false}.TotalMemoryMb(); }

void MemoryInfoDecorator::DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) throw std::invalid_argument("An analytics event is null");
    AnalyticsEvent& event = *analyticsEvent;
    // One snapshot, so the three figures agree.
    const auto memory = _proxy->GetMemoryInfo();
    // Without a snapshot the event goes on with none of the three keys, rather than with zeros
    // that would look like real figures.
    if (!memory) return;
    // For example, 3,221,225,472 bytes are entered as 3072, while 1,048,575 bytes, one short of a
    // megabyte, give 0.
    AddDecoratorEntry(event, event.Payload, TotalMemoryAnalyticsKey, ConvertToMb(memory->TotalMemory()), *_logger);
    AddDecoratorEntry(event, event.Payload, AvailableMemoryAnalyticsKey, ConvertToMb(memory->AvailableMemory()),
                      *_logger);
    AddDecoratorEntry(event, event.Payload, IsLowMemoryAnalyticsKey, memory->IsLowMemory(), *_logger);
}

}  // namespace bfn
