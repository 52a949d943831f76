/*
 * Copies three memory figures out of the device's record at construction, so that later readings
 * cannot change them.
 */
#pragma once

#include <cstdint>

#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/core/device/memory_info.h"

namespace bfn {

// A snapshot of the device's memory figures.
class HostMemoryInfo final : public IMemoryInfo {
public:
    explicit HostMemoryInfo(const bfn::MemoryInfo& memoryInfo)
        : _totalMemory(memoryInfo.TotalMemory),
          _availableMemory(memoryInfo.AvailableMemory),
          _isLowMemory(memoryInfo.IsLowMemory) {}

    // In bytes, as is the available memory; MemoryInfoDecorator does the conversion to megabytes.
    std::int64_t TotalMemory() const override { return _totalMemory; }
    std::int64_t AvailableMemory() const override { return _availableMemory; }
    bool IsLowMemory() const override { return _isLowMemory; }

private:
    std::int64_t _totalMemory;
    std::int64_t _availableMemory;
    bool _isLowMemory;
};

}  // namespace bfn
