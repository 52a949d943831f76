#pragma once

#include <cstdint>

namespace bfn {

struct FileDownloaderSettings {
    // Transfers running at once; values below 1 count as 1, so queued
    // downloads always get their turn.
    std::int32_t MaxConcurrentDownloads = 3;
};

}  // namespace bfn
