/*
 * Holds one memory reading in bytes, with conversions that divide by 1048576 and truncate: 1572864
 * bytes give 1.
 */
#pragma once

#include <cstdint>

namespace bfn {

struct MemoryInfo {
    std::int64_t TotalMemory = 0;      // bytes
    std::int64_t AvailableMemory = 0;  // bytes
    bool IsLowMemory = false;

    std::int64_t TotalMemoryMb() const { return TotalMemory / 1048576; }
    std::int64_t AvailableMemoryMb() const { return AvailableMemory / 1048576; }
};

}  // namespace bfn
