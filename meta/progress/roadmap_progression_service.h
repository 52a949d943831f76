#pragma once

#include <memory>
#include <string_view>

#include "foundation/persistence/progression_service_decl.h"
#include "foundation/persistence/save_files.h"
#include "meta/progress/roadmap_progression_data_model.h"

namespace lexiburst {

// Compiled once, in roadmap_progression_service.cpp.
extern template class ProgressionService<RoadmapProgressionDataModel>;

// Holds the roadmap save for the whole run; the first touch loads it (or
// creates and writes a fresh one). Main thread only.
struct RoadmapProgressionService {
    static constexpr std::string_view DataDirectoryPath = SaveFiles::RoadmapProgression.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::RoadmapProgression.fileName;

    static ::lexiburst::ProgressionService<RoadmapProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<RoadmapProgressionDataModel>& ProgressionData();
    // An unlock popup is waiting: the level-complete panel then returns to
    // the main menu rather than going on to the next level.
    static bool PendingUnlock() { return ProgressionData()->pendingUnlock; }
};

}  // namespace lexiburst
