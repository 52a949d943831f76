/*
 * Keeps the settings in one in-memory JSON object, shared by all callers and filled from the file
 * on first access. Getters, setters and deletes take the mutex, call EnsureLoaded and then work on
 * that object, so they reach the disk only when a load is due. Changes merely set a dirty flag,
 * which Save turns into an atomic write of the whole object. Unload drops the object, and the next
 * access loads again.
 */
#include "engine/storage/stored_settings.h"

#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "engine/core/reset_registry.h"
#include "engine/storage/storage.h"

namespace engine {

namespace {
struct SettingsState {
    std::recursive_mutex mutex;
    // Stays a JSON object, empty at worst, so lookups and assignments by key need no type check
    // first. The ordered type writes keys in insertion order.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    bool loaded = false;
    bool dirty = false;
    // A full disk fails every save until space comes back; told once.
    bool saveFailing = false;
};
// Built on first use, so a static initialiser of another file may read a setting.
SettingsState& Settings() {
    static SettingsState state;
    return state;
}
const bool kReset = ResetRegistry::Register([] { StoredSettings::Unload(); });

std::filesystem::path FilePath() { return Storage::PersistentDataPath() / StoredSettings::kFileName; }

// Reads the file on the first access since the last Unload; the caller holds the lock.
void EnsureLoaded() {
    (void)kReset;
    auto& settings = Settings();
    if (settings.loaded) return;
    // Set before the file is touched: a failed load is not retried on every access, and an access
    // from within the load on this thread, which the recursive mutex admits, returns at once.
    settings.loaded = true;
    settings.dirty = false;
    settings.values = nlohmann::ordered_json::object();
    std::error_code ec;
    const auto type = std::filesystem::status(FilePath(), ec).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular && !ec) {
        // Kept aside so that the settings can be written again.
        Log::Error("Stored settings file " + FilePath().string() + " is not a regular file, starting empty");
        try {
            Storage::MoveAside(FilePath(), ".corrupt");
        } catch (const std::exception& moveError) {
            Log::Error(moveError.what());
        }
        return;
    }
    try {
        const auto text = Storage::ReadRegularFile(FilePath(), Storage::MaxSaveBytes);
        // No file yet: the empty object stays and nothing is logged.
        if (!text) return;
        auto parsed = ParseJson(*text);
        // Parsing is not enough: a file of [1, 2] is valid JSON, but is turned down as "array" and
        // handled like a damaged one, with values still the empty object.
        if (!parsed.is_object()) throw std::runtime_error("the file holds " + std::string(parsed.type_name()) +
                                                          ", not an object of settings");
        settings.values = std::move(parsed);
    } catch (const std::exception& e) {
        // Keep the unreadable file aside instead of overwriting the player's settings silently.
        Log::Error(std::string("Stored settings unreadable, starting empty: ") + e.what());
        try {
            Storage::MoveAside(FilePath(), ".corrupt");
        } catch (const std::exception& moveError) {
            Log::Error(moveError.what());
        }
    }
}
}  // namespace

bool StoredSettings::HasKey(const std::string& key) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    EnsureLoaded();
    return settings.values.contains(key);
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    EnsureLoaded();
    auto it = settings.values.find(key);
    // Holds for 3 but not for 3.0, so a value stored by SetFloat gives the default here rather
    // than being converted.
    if (it == settings.values.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    EnsureLoaded();
    auto it = settings.values.find(key);
    if (it == settings.values.end() || !it->is_number_float()) return defaultValue;
    return it->get<float>();
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    EnsureLoaded();
    auto it = settings.values.find(key);
    if (it == settings.values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void StoredSettings::SetInt(const std::string& key, int value) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    EnsureLoaded();
    settings.values[key] = value;
    settings.dirty = true;
}

void StoredSettings::SetFloat(const std::string& key, float value) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    EnsureLoaded();
    // Stored as a double so that a whole number still reads back as a float.
    settings.values[key] = static_cast<double>(value);
    settings.dirty = true;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    EnsureLoaded();
    settings.values[key] = value;
    settings.dirty = true;
}

void StoredSettings::DeleteKey(const std::string& key) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    EnsureLoaded();
    if (settings.values.erase(key) > 0) settings.dirty = true;
}

void StoredSettings::DeleteAll() {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    EnsureLoaded();
    // Asked before the object is emptied. An already empty store leaves the flag alone, so an
    // earlier unsaved deletion is still written.
    if (!settings.values.empty()) settings.dirty = true;
    settings.values = nlohmann::ordered_json::object();
}

void StoredSettings::Save() {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    // Without a load there can be no change to write, so Save never reads the file itself.
    if (!settings.loaded || !settings.dirty) return;
    if (Storage::PersistentDataPath().empty()) return;
    try {
        // Stored settings may hold credentials (a level tool's sign-in), so
        // no other user of the machine reads them.
        Storage::WriteFileAtomic(FilePath(), settings.values.dump(), FileAccess::OwnerOnly);
        // Reached only when the write did not throw; after a failure dirty stays set and the next
        // Save tries again.
        settings.dirty = false;
        settings.saveFailing = false;
    } catch (const std::exception& e) {
        // The old flag decides: the first failure finds false and logs, the second finds true and
        // stays silent, until a successful write resets it.
        if (!std::exchange(settings.saveFailing, true)) Log::Exception(e, "Saving stored settings");
    }
}

// Unsaved changes are dropped too; a caller that wants them kept calls Save first.
void StoredSettings::Unload() {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    settings.loaded = false;
    settings.dirty = false;
    settings.saveFailing = false;
    settings.values = nlohmann::ordered_json::object();
}

}  // namespace engine
