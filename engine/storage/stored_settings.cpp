#include "engine/storage/stored_settings.h"

#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/storage/storage.h"

namespace engine {

namespace {
const bool kReset = ResetRegistry::Register([] { StoredSettings::Unload(); });

std::filesystem::path FilePath() { return Storage::PersistentDataPath() / StoredSettings::kFileName; }
}  // namespace

void StoredSettings::EnsureLoaded() {
    (void)kReset;
    if (_loaded) return;
    _loaded = true;
    _dirty = false;
    _values = nlohmann::ordered_json::object();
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
    const auto text = Storage::ReadFile(FilePath());
    if (!text) return;
    try {
        auto parsed = nlohmann::ordered_json::parse(*text);
        if (parsed.is_object()) _values = std::move(parsed);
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

bool StoredSettings::HasKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    return _values.contains(key);
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_number_float()) return defaultValue;
    return it->get<float>();
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void StoredSettings::SetInt(const std::string& key, int value) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    _values[key] = value;
    _dirty = true;
}

void StoredSettings::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    // Stored as a double so that a whole number still reads back as a float.
    _values[key] = static_cast<double>(value);
    _dirty = true;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    _values[key] = value;
    _dirty = true;
}

void StoredSettings::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    if (_values.erase(key) > 0) _dirty = true;
}

void StoredSettings::DeleteAll() {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    if (!_values.empty()) _dirty = true;
    _values = nlohmann::ordered_json::object();
}

void StoredSettings::Save() {
    std::lock_guard lock(_mutex);
    if (!_loaded || !_dirty) return;
    if (Storage::PersistentDataPath().empty()) return;
    try {
        Storage::WriteFileAtomic(FilePath(), _values.dump());
        _dirty = false;
        _saveFailing = false;
    } catch (const std::exception& e) {
        if (!std::exchange(_saveFailing, true)) Log::Exception(e, "Saving stored settings");
    }
}

void StoredSettings::Unload() {
    std::lock_guard lock(_mutex);
    _loaded = false;
    _dirty = false;
    _saveFailing = false;
    _values = nlohmann::ordered_json::object();
}

}  // namespace engine
