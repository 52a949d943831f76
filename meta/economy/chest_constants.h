#pragma once

#include <string_view>

#include "foundation/persistence/save_files.h"

namespace lexiburst {

struct ChestConstants {
    // The words shown under a chest's progress.
    static constexpr std::string_view Levels = "Levels";
    static constexpr std::string_view Stars = "Stars";
    static constexpr std::string_view DataDirectoryPath = SaveFiles::Chests.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::Chests.fileName;
};

}  // namespace lexiburst
