#pragma once

#include <string_view>

#include "foundation/persistence/save_files.h"

namespace lexiburst {

struct RewardsConstants {
    static constexpr std::string_view DataDirectoryPath = SaveFiles::Rewards.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::Rewards.fileName;
    // The boost's countdown in the timer registry.
    static constexpr const char* RewardsBoostTimerKey = "RewardsBoost";
};

}  // namespace lexiburst
