#pragma once

#include <memory>
#include <string_view>

#include "foundation/persistence/progression_service_decl.h"
#include "foundation/persistence/save_files.h"
#include "meta/progress/rate_us/rate_us_progression_data_model.h"

namespace lexiburst {

// Compiled once, in rate_us_progression_service.cpp.
extern template class ProgressionService<RateUsProgressionDataModel>;

struct RateUsConstants {
    static constexpr std::string_view DataDirectoryPath = SaveFiles::RateUs.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::RateUs.fileName;
};

// Holds the rate-us save for the whole run; the first touch loads it (or
// creates and writes a fresh one). Main thread only.
struct RateUsProgressionService {
    static ::lexiburst::ProgressionService<RateUsProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<RateUsProgressionDataModel>& ProgressionData();
};

}  // namespace lexiburst
