#pragma once

#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service_decl.h"
#include "mechanics/powerups/powerup_save_data_models.h"

namespace lexiburst {

// Compiled once, in powerups_progression_service.cpp.
extern template class ProgressionService<PowerupsProgressionDataModel>;

// Saves what the player owns of the powerups in
// "powerups/powerups-progression.json" for the whole run; the first touch
// loads it.
struct PowerupsProgressionService {
    static ::lexiburst::ProgressionService<PowerupsProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<PowerupsProgressionDataModel>& ProgressionData() {
        return ProgressionService().ProgressionData();
    }

private:
    // Defined in the source file: its destructor is long.
    static std::unique_ptr<::lexiburst::ProgressionService<PowerupsProgressionDataModel>> _service;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _service.reset(); });
};

struct PowerupsProgressionState {
    static const std::shared_ptr<PowerupsProgressionDataModel>& PowerupsProgressionData() {
        return PowerupsProgressionService::ProgressionData();
    }
    // Adds a new record for the id, and asks for a save, when there is none.
    static void EnsurePowerupSaveDataExists(const std::string& id);
    // The id's record, made first when there is none: every id asked for
    // therefore has a record in the file.
    static std::shared_ptr<PowerupSaveDataModel> GetPowerupSaveData(const std::string& id);
    // One of the powerup spent: counted in its record, the round's figures
    // and analytics.
    static void OnPowerupUsed(const std::string& id);
};

}  // namespace lexiburst
