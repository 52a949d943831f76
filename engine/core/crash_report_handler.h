#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/reset_registry.h"

namespace engine {

// The engine's crash report handler: the key-value metadata that a crash
// report made in this run carries about the player and what the app was
// doing. The desktop build has no crash uploader, so the metadata only lives
// in memory, where tests and the debug menus read it. Safe from any thread.
class CrashReportHandler {
public:
    // Sets or replaces the value under the key: the last value wins.
    static void SetUserMetadata(const std::string& key, const std::string& value);
    // The value under the key, or nothing when it was never set.
    static std::optional<std::string> GetUserMetadata(const std::string& key);
    // A copy of every entry, by key.
    static std::map<std::string, std::string> UserMetadata();

private:
    static void Clear();

    static inline std::mutex _mutex;
    static inline std::map<std::string, std::string> _userMetadata;
    static inline bool _registered = ResetRegistry::Register([] { Clear(); });
};

}  // namespace engine
