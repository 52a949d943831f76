#pragma once

#include <memory>
#include <string_view>

#include "foundation/persistence/progression_service_decl.h"
#include "meta/rewards/rewards_constants.h"
#include "meta/rewards/rewards_progression_data_model.h"

namespace lexiburst {

// Compiled once, in rewards_progression_service.cpp.
extern template class ProgressionService<RewardsProgressionDataModel>;

// Holds the rewards save for the whole run; the first touch loads it (or
// creates and writes a fresh one). Main thread only.
struct RewardsProgressionService {
    static constexpr std::string_view DataDirectoryPath = RewardsConstants::DataDirectoryPath;
    static constexpr std::string_view ProgressionFileName = RewardsConstants::ProgressionFileName;

    static ::lexiburst::ProgressionService<RewardsProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<RewardsProgressionDataModel>& ProgressionData();
};

}  // namespace lexiburst
