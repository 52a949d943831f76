#pragma once

#include <memory>
#include <vector>

#include "engine/core/reset_registry.h"
#include "meta/levels/gs_level_data_wrapper.h"

namespace lexiburst {

// The chapter set whose levels are loaded, and their pack lines index for
// index with the levels of the one chapter. Both change together, with the
// chapter collection.
struct ChaptersState {
    static inline int CurrentChapterId = 0;
    static inline std::vector<std::shared_ptr<GsLevelDataWrapper>> RawLevelsData;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        CurrentChapterId = 0;
        RawLevelsData.clear();
    });
};

}  // namespace lexiburst
