#pragma once

#include <cstdint>
#include <memory>

#include "foundation/persistence/progression_service_decl.h"
#include "foundation/persistence/save_files.h"
#include "foundation/start_up/general_progression_data_model.h"

namespace lexiburst {

// Compiled once, in general_progression_service.cpp.
extern template class ProgressionService<GeneralProgressionDataModel>;

// Holds the general save for the whole run; the first touch loads it (or
// creates and writes a fresh one). Main thread only.
struct GeneralProgressionService {
    static constexpr std::string_view DataDirectoryPath = SaveFiles::General.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::General.fileName;

    static ::lexiburst::ProgressionService<GeneralProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<GeneralProgressionDataModel>& ProgressionData();
    // The stored seed plus the session modifier, wrapping around in 32 bits.
    // Throws std::logic_error while no seed is stored.
    static std::int32_t SessionSeed();
};

}  // namespace lexiburst
