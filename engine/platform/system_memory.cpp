/*
 * Scans the meminfo text line by line for two figures, turns them into bytes and derives the
 * low-memory flag. Each figure has its own scan from the top, so the order of the lines does not
 * matter.
 */
#include "engine/platform/system_memory.h"

#include <limits>
#include <string>

#include "engine/storage/storage.h"
#include "engine/text/invariant_text.h"

namespace engine {

namespace {

// "MemTotal:       16314188 kB" gives 16314188 × 1024.
std::optional<std::int64_t> FindKilobytes(std::string_view text, std::string_view key) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // The colon must follow the key directly, so a longer name that begins with the key does
        // not match; the size test keeps that index in range.
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':') continue;
        std::string_view value = line.substr(key.size() + 1);
        if (value.ends_with("kB")) value.remove_suffix(2);
        const auto kilobytes = ParseInt64Invariant(value);
        if (!kilobytes || *kilobytes < 0 || *kilobytes > std::numeric_limits<std::int64_t>::max() / 1024)
            return std::nullopt;
        return *kilobytes * 1024;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SystemMemoryFigures> ParseMemInfo(std::string_view text) {
    const auto total = FindKilobytes(text, "MemTotal");
    const auto available = FindKilobytes(text, "MemAvailable");
    if (!total || !available) return std::nullopt;
    // The division rounds down: of 1005 bytes in total the limit is 100, so 99 available is low
    // and 100 is not.
    return SystemMemoryFigures{*total, *available, *available < *total / 10};
}

std::optional<SystemMemoryFigures> ReadSystemMemory(const std::filesystem::path& meminfo) {
    const auto text = Storage::ReadFile(meminfo);
    if (!text) return std::nullopt;
    return ParseMemInfo(*text);
}

}  // namespace engine
