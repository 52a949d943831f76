#pragma once

#include <memory>

#include "foundation/persistence/progression_service_decl.h"
#include "meta/economy/chest_progression_data_model.h"

namespace lexiburst {

// Compiled once, in chest_config_progression_service.cpp.
extern template class ProgressionService<ChestProgressionDataModel>;

// Holds the chest save for the whole run; the first touch loads it (or
// creates and writes a fresh one). Main thread only.
struct ChestConfigProgressionService {
    static ::lexiburst::ProgressionService<ChestProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<ChestProgressionDataModel>& ProgressionData();
};

}  // namespace lexiburst
