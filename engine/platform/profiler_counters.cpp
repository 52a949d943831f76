/*
 * Answers a counter read from a mutex-guarded table of installed sources first, and otherwise from
 * the process's own status text. SetSource and the reset hook change that table, and
 * ProfilerRecorder reads through the same path, so an installed source reaches running recorders
 * too.
 */
#include "engine/platform/profiler_counters.h"

#include <limits>
#include <map>
#include <mutex>

#include "engine/core/reset_registry.h"
#include "engine/storage/storage.h"
#include "engine/text/invariant_text.h"

namespace engine {

namespace {

std::mutex sourcesMutex;
std::map<std::string, ProfilerCounters::Source, std::less<>> overrides;

const bool resetRegistered = ResetRegistry::Register([] {
    std::lock_guard lock(sourcesMutex);
    overrides.clear();
});

std::optional<std::int64_t> ReadResidentMemory() {
    const auto status = Storage::ReadFile("/proc/self/status");
    if (!status) return std::nullopt;
    return ParseResidentBytes(*status);
}

}  // namespace

std::optional<std::int64_t> ParseResidentBytes(std::string_view procStatus) {
    constexpr std::string_view key = "VmRSS:";
    std::size_t pos = 0;
    while (pos < procStatus.size()) {
        std::size_t end = procStatus.find('\n', pos);
        if (end == std::string_view::npos) end = procStatus.size();
        std::string_view line = procStatus.substr(pos, end - pos);
        pos = end + 1;
        if (!line.starts_with(key)) continue;
        // The blanks around the number are left for ParseInt64Invariant.
        line.remove_prefix(key.size());
        if (line.ends_with("kB")) line.remove_suffix(2);
        const auto kilobytes = ParseInt64Invariant(line);
        // Checking against the maximum divided by 1024 keeps the product below from overflowing;
        // 123456 kB gives 126418944 bytes.
        if (!kilobytes || *kilobytes < 0 || *kilobytes > std::numeric_limits<std::int64_t>::max() / 1024)
            return std::nullopt;
        return *kilobytes * 1024;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ProfilerCounters::Read(std::string_view counter) {
    (void)resetRegistered;
    // The source is copied under the lock and called after it is released, so a source may itself
    // call Read or SetSource without deadlocking.
    Source source;
    {
        std::lock_guard lock(sourcesMutex);
        if (const auto found = overrides.find(counter); found != overrides.end()) source = found->second;
    }
    // An installed source has the last word: when it returns nothing, the platform is not asked
    // instead.
    if (source) return source();
    if (counter == SystemUsedMemory) return ReadResidentMemory();
    return std::nullopt;
}

void ProfilerCounters::SetSource(std::string counter, Source source) {
    std::lock_guard lock(sourcesMutex);
    if (source) {
        overrides[std::move(counter)] = std::move(source);
    } else {
        overrides.erase(counter);
    }
}

std::int64_t ProfilerRecorder::LastValue() const {
    if (!_running) return 0;
    return ProfilerCounters::Read(_counter).value_or(0);
}

}  // namespace engine
