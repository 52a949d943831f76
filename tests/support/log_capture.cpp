/*
 * Stores log entries in arrival order and answers queries by scanning them. Each method takes the
 * same mutex, so other threads may log while a test reads.
 */
#include "tests/support/log_capture.h"

#include <algorithm>

namespace lexiburst::test {

void LogCapture::Record(engine::LogLevel level, const std::string& message) {
    std::lock_guard lock(_mutex);
    _entries.push_back({level, message});
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    // Returns a copy made under the lock, so the caller can walk it while new entries arrive.
    return _entries;
}

std::vector<std::string> LogCapture::Messages(engine::LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (const auto& e : _entries)
        if (e.level == level) out.push_back(e.message);
    return out;
}

// The level and the whole message must match; a test that knows just a fragment needs
// ContainsSubstring.
bool LogCapture::Contains(engine::LogLevel level, std::string_view exact) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.level == level && e.message == exact; });
}

bool LogCapture::ContainsSubstring(engine::LogLevel level, std::string_view part) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.level == level && e.message.find(part) != std::string::npos;
    });
}

// Counts one level exactly; more severe levels are not included.
std::size_t LogCapture::Count(engine::LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(std::count_if(
        _entries.begin(), _entries.end(), [&](const Entry& e) { return e.level == level; }));
}

}  // namespace lexiburst::test
