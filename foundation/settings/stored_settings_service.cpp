/*
 * Forwards typed reads and writes to the engine's StoredSettings and keeps no state of its own.
 * Overloads with a default ask HasKey first, while those without one pass on what the store
 * answers. Booleans travel through the integer calls.
 */
#include "foundation/settings/stored_settings_service.h"

#include "engine/storage/stored_settings.h"

namespace lexiburst {

using engine::StoredSettings;

bool StoredSettingsService::HasKey(const std::string& key) { return StoredSettings::HasKey(key); }

int StoredSettingsService::GetInt(const std::string& key) { return StoredSettings::GetInt(key); }

// The default stands only for an absent key: a present key of another kind
// still reads as the store's 0.
int StoredSettingsService::GetInt(const std::string& key, int defaultValue) {
    return StoredSettings::HasKey(key) ? StoredSettings::GetInt(key) : defaultValue;
}

void StoredSettingsService::SetInt(const std::string& key, int value) { StoredSettings::SetInt(key, value); }

float StoredSettingsService::GetFloat(const std::string& key) { return StoredSettings::GetFloat(key); }

float StoredSettingsService::GetFloat(const std::string& key, float defaultValue) {
    // Asking HasKey, rather than comparing the value with zero, lets a stored 0.0 come back as
    // itself and not as the default.
    return StoredSettings::HasKey(key) ? StoredSettings::GetFloat(key) : defaultValue;
}

void StoredSettingsService::SetFloat(const std::string& key, float value) { StoredSettings::SetFloat(key, value); }

std::string StoredSettingsService::GetString(const std::string& key) { return StoredSettings::GetString(key); }

void StoredSettingsService::SetString(const std::string& key, const std::string& value) {
    StoredSettings::SetString(key, value);
}

bool StoredSettingsService::GetBool(const std::string& key) { return StoredSettings::GetInt(key) == 1; }

bool StoredSettingsService::GetBool(const std::string& key, bool defaultValue) {
    // A present key holding 2 reads as false even when the default is true.
    return StoredSettings::HasKey(key) ? StoredSettings::GetInt(key) == 1 : defaultValue;
}

// Writes exactly 1 or 0 to match the test for 1 in GetBool; GetInt on the same key sees that
// integer.
void StoredSettingsService::SetBool(const std::string& key, bool value) { StoredSettings::SetInt(key, value ? 1 : 0); }

}  // namespace lexiburst
