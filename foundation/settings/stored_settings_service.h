#pragma once

#include <string>

namespace lexiburst {

// The game's one door to the engine's stored settings: small typed values
// under keys that each module names for itself. Booleans are kept as the
// integers 1 and 0. A key holding another kind of value than the one asked
// for reads as the store's zero or empty answer. The store decides when it
// writes to disk; nothing here forces a write.
struct StoredSettingsService {
    // Whether anything is stored under the key, of whatever kind.
    static bool HasKey(const std::string& key);

    static int GetInt(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);

    static float GetFloat(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);

    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);

    // True only for a stored 1.
    static bool GetBool(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
};

}  // namespace lexiburst
