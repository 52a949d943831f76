#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service_decl.h"
#include "mechanics/progression/mechanics_progression_data_model.h"

namespace lexiburst {

// Compiled once, in mechanics_progression_service.cpp.
extern template class ProgressionService<MechanicsProgressionDataModel>;

// Saves what the player has seen of the mechanics in
// "mechanics/mechanics-progression.json" for the whole run; the first touch
// loads it.
struct MechanicsProgressionService {
    static ::lexiburst::ProgressionService<MechanicsProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<MechanicsProgressionDataModel>& ProgressionData() {
        return ProgressionService().ProgressionData();
    }

private:
    // Defined in the source file: its destructor is long.
    static std::unique_ptr<::lexiburst::ProgressionService<MechanicsProgressionDataModel>> _service;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _service.reset(); });
};

struct MechanicsProgressionState {
    // The record of the kind, made (and a save asked for) when there is none.
    static std::shared_ptr<MechanicProgressionDataModel> GetMechanicSaveData(MechanicType type);
    static void EnsureSaveDataExists(MechanicType type);
    static std::shared_ptr<MechanicProgressionDataModel> CreateNewMechanicSaveData(MechanicType type);
};

}  // namespace lexiburst
