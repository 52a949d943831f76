#pragma once

#include <cstdint>

namespace bfn {

struct FileDownloaderSettings {
    // Transfers running at once; values below 1 count as 1, so queued
    // downloads always get their turn.
    std::int32_t MaxConcurrentDownloads = 3;
    // A file that grows past this is dropped, not kept in memory: files are
    // bigger than API answers, so they have a cap of their own.
    std::uint64_t MaxFileBytes = 512ull * 1024 * 1024;
    // The longest one transfer may take, however steadily its server drips;
    // a stalled one ends sooner, at the web requests' stall time-out.
    std::int32_t DeadlineSeconds = 600;
};

}  // namespace bfn
