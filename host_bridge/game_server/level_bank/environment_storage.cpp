/*
 * Remembers which server environment is selected, in memory and in a stored setting. The
 * constructor reads the setting and falls back to staging when there is none; later switches pass
 * one check before they are stored and announced.
 */
#include "host_bridge/game_server/level_bank/environment_storage.h"

#include "engine/storage/stored_settings.h"
#include "foundation/settings/stored_settings_service.h"
#include "sdk/core/app_info/app_data.h"

namespace lexiburst::level_bank {

namespace {

// Built on the first call and kept, so the reference stays valid for callers.
const std::string& StagingName() {
    static const std::string name = bfn::EnvironmentName(bfn::Environment::Staging);
    return name;
}

}  // namespace

EnvironmentStorage::EnvironmentStorage()
    : _lastSelectedEnvironment(engine::StoredSettings::HasKey(SettingKey) ? StoredSettingsService::GetString(SettingKey)
                                                                           : StagingName()) {}

bool EnvironmentStorage::IsStaging() const { return _lastSelectedEnvironment == StagingName(); }

// False also for the current environment, not just for unknown names: with Staging selected,
// "Production" passes and "Staging" does not.
bool EnvironmentStorage::VerifyEnvironmentCorectness(const std::string& environmentId) const {
    const bool known = environmentId == bfn::EnvironmentName(bfn::Environment::Production) || environmentId == StagingName();
    return known && environmentId != _lastSelectedEnvironment;
}

void EnvironmentStorage::ChangeEnvironment(const std::string& environmentId) {
    if (!VerifyEnvironmentCorectness(environmentId)) return;
    StoredSettingsService::SetString(SettingKey, environmentId);
    _lastSelectedEnvironment = environmentId;
    // Raised last, so a listener that reads LastSelectedEnvironment or the stored setting already
    // finds the new name.
    EnvironmentChanged.Raise();
}

}  // namespace lexiburst::level_bank
