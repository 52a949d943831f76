#pragma once

#include <memory>

#include "foundation/persistence/progression_service_decl.h"
#include "meta/economy/inventory_progression_data_model.h"

namespace lexiburst {

// Compiled once, in economy_progression_service.cpp.
extern template class ProgressionService<InventoryProgressionDataModel>;

// Holds the inventory save for the whole run; the first touch loads it (or
// creates and writes a fresh one). Main thread only.
struct EconomyProgressionService {
    static ProgressionService<InventoryProgressionDataModel>& InventoryProgressionService();
    static const std::shared_ptr<InventoryProgressionDataModel>& Inventory();
};

}  // namespace lexiburst
