#pragma once

#include <string>

namespace engine {

// The engine's small key-value store: int, float and string values, kept as
// one JSON file ("stored-settings.json") in the persistent data folder. Reads
// of an absent key, or of a key holding another type, give the default.
// Changes are written at the end of the frame they were made in, on Save()
// and at shutdown, always atomically. A file that cannot be used (not JSON,
// or a folder in its place) is kept aside under a name of its own
// ("stored-settings.json.corrupt", ".corrupt.1", ...); a failing write is
// logged once until one works again, and the changes stay to be written.
class StoredSettings {
public:
    static constexpr const char* kFileName = "stored-settings.json";

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes now if anything changed since the last write.
    static void Save();
    // Forgets what was read, so the next access reads the file again (the
    // persistent folder changed, or the engine restarted).
    static void Unload();

};

}  // namespace engine
