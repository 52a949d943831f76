#pragma once

#include <cstdint>

namespace bfn {

struct FileDownloaderSettings {
    // Transfers running at once; values below 1 count as 1, so queued
    // downloads always get their turn.
    std::int32_t MaxConcurrentDownloads = 3;
    // A file that grows past this is dropped, not kept in memory nor cached.
    // What the SDK and the game fetch (configs, level packs) is far
    // smaller; no reader of theirs takes a bigger file either.
    std::uint64_t MaxFileBytes = 64ull * 1024 * 1024;
    // The longest one transfer may take, however steadily its server drips.
    std::int32_t DeadlineSeconds = 600;
    // A transfer moving fewer bytes a second than this over SlowSeconds is
    // cut, so a few slow drips cannot hold every slot until their deadline.
    std::uint32_t MinBytesPerSecond = 1024;
    std::int32_t SlowSeconds = 20;
};

}  // namespace bfn
