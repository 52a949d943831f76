#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service_decl.h"
#include "round/progression/chapter_progression_data_model.h"

namespace lexiburst {

// Compiled once, in chapter_progression_service.cpp.
extern template class ProgressionService<ChapterProgressionDataModel>;

// Saves the player's progress through the chapters in
// "chapter-progression/chapter-progression.json" for the whole run; the first
// touch loads it.
struct ChapterProgressionService {
    static constexpr const char* DirectoryName = "chapter-progression";
    static constexpr const char* FileName = "chapter-progression.json";

    static ::lexiburst::ProgressionService<ChapterProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<ChapterProgressionDataModel>& ProgressionData() {
        return ProgressionService().ProgressionData();
    }

    // Adds an empty record for the level when it has none, and asks for a save.
    static void CreateLevelEncounteredData(int levelStartedIndex);

private:
    // Defined in the source file: its destructor is long.
    static std::unique_ptr<::lexiburst::ProgressionService<ChapterProgressionDataModel>> _service;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _service.reset(); });
};

// Restores the limited abilities of the chapter progression.
struct RestoreChapterAbilitiesCmd {
    // The daily rewarded video may be watched again.
    static void Daily();
};

}  // namespace lexiburst
