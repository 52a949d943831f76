/*
 * Creates the mechanics' progression service on first use and hands out one record per mechanic
 * kind from its data. The records are shared with the saved dictionary, so a change made through
 * one changes the data to be saved. This code marks the save dirty only when it creates a record.
 */
#include "mechanics/progression/mechanics_progression_service.h"

#include <string>

#include "foundation/persistence/progression_service.h"
#include "mechanics/config/mechanics_constants.h"

namespace lexiburst {

template class ProgressionService<MechanicsProgressionDataModel>;

std::unique_ptr<ProgressionService<MechanicsProgressionDataModel>> MechanicsProgressionService::_service;

ProgressionService<MechanicsProgressionDataModel>& MechanicsProgressionService::ProgressionService() {
    if (!_service) {
        // The leading :: is needed because inside this struct the plain name ProgressionService
        // means the member function.
        _service = std::make_unique<::lexiburst::ProgressionService<MechanicsProgressionDataModel>>(
            std::string(MechanicsConstants::DataDirectoryPath), std::string(MechanicsConstants::ProgressionFileName));
    }
    return *_service;
}

std::shared_ptr<MechanicProgressionDataModel> MechanicsProgressionState::GetMechanicSaveData(MechanicType type) {
    EnsureSaveDataExists(type);
    return MechanicsProgressionService::ProgressionData()->mechanicProgression.at(type);
}

void MechanicsProgressionState::EnsureSaveDataExists(MechanicType type) {
    const auto& data = MechanicsProgressionService::ProgressionData();
    const auto found = data->mechanicProgression.find(type);
    // A key mapped to null counts as missing too, so the at() in GetMechanicSaveData finds a real
    // record.
    if (found == data->mechanicProgression.end() || !found->second) CreateNewMechanicSaveData(type);
}

std::shared_ptr<MechanicProgressionDataModel> MechanicsProgressionState::CreateNewMechanicSaveData(MechanicType type) {
    auto record = std::make_shared<MechanicProgressionDataModel>();
    record->type = type;
    // Replaces any record already held for the kind; EnsureSaveDataExists is the way in that keeps
    // an existing one.
    MechanicsProgressionService::ProgressionData()->mechanicProgression[type] = record;
    MechanicsProgressionService::ProgressionService().MarkSaveDirty();
    return record;
}

}  // namespace lexiburst
