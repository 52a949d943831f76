#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct SystemMemoryFigures {
    std::int64_t totalBytes = 0;
    std::int64_t availableBytes = 0;
    // The kernel's available memory is below a tenth of the total.
    bool isLow = false;
};

// Reads "MemTotal" and "MemAvailable" (kB) from the text of /proc/meminfo;
// nothing when either is missing or not a number.
std::optional<SystemMemoryFigures> ParseMemInfo(std::string_view text);

// The kernel's current figures; nothing when the file cannot be read.
std::optional<SystemMemoryFigures> ReadSystemMemory(const std::filesystem::path& meminfo = "/proc/meminfo");

}  // namespace engine
