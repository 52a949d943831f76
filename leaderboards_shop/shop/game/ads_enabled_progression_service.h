#pragma once

#include <memory>

#include "foundation/persistence/progression_service_decl.h"
#include "foundation/persistence/save_files.h"
#include "leaderboards_shop/shop/game/ads_enabled_data_model.h"

namespace lexiburst {

// Compiled once, in ads_enabled_progression_service.cpp.
extern template class ProgressionService<AdsEnabledDataModel>;

// Holds the ads-enabled save for the whole run; the first touch loads it (or
// creates and writes a fresh one). Main thread only.
struct AdsEnabledProgressionService {
    static ::lexiburst::ProgressionService<AdsEnabledDataModel>& ProgressionService();
    static const std::shared_ptr<AdsEnabledDataModel>& ProgressionData();
};

}  // namespace lexiburst
