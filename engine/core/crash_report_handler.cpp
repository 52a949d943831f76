/*
 * Keeps string pairs in one process-wide map behind one mutex. Each function holds the lock for
 * its whole body, and both readers return copies, so no caller keeps a reference into the map once
 * unlocked.
 */
#include "engine/core/crash_report_handler.h"

namespace engine {

void CrashReportHandler::SetUserMetadata(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _userMetadata[key] = value;
}

std::optional<std::string> CrashReportHandler::GetUserMetadata(const std::string& key) {
    std::lock_guard lock(_mutex);
    const auto it = _userMetadata.find(key);
    if (it == _userMetadata.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, std::string> CrashReportHandler::UserMetadata() {
    std::lock_guard lock(_mutex);
    return _userMetadata;
}

void CrashReportHandler::Clear() {
    std::lock_guard lock(_mutex);
    _userMetadata.clear();
}

}  // namespace engine
