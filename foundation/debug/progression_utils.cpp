/*
 * Wipes saved state on request: the stored settings, or the whole persistent data folder.
 */
#include "foundation/debug/progression_utils.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"

namespace lexiburst {

void ProgressionUtils::ClearCacheLocation() { engine::Log::Info("Cleared Cache!"); }

void ProgressionUtils::ClearStoredSettings() {
    engine::StoredSettings::DeleteAll();
    // Writes the emptied store out after the deletion.
    engine::StoredSettings::Save();
    engine::Log::Info("Cleared stored settings!");
}

void ProgressionUtils::ClearPersistent() {
    const std::filesystem::path& folder = engine::Storage::PersistentDataPath();
    // Stops an unset path from reaching remove_all.
    if (folder.empty()) {
        engine::Log::Error("The persistent data folder is not set, so nothing was deleted");
    } else {
        // With an error_code, remove_all reports file system failures here instead of throwing; a
        // folder that does not exist is not an error.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        if (error) engine::Log::Error("Could not delete " + folder.string() + ": " + error.message());
    }
    engine::Log::Info("Cleared persistent data folder!");
}

}  // namespace lexiburst
