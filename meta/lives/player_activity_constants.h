/*
 * Names where the player-activity save lives, taking both parts from SaveFiles so that the
 * location is defined in one place.
 */
#pragma once

#include <string_view>

#include "foundation/persistence/save_files.h"

namespace lexiburst {

struct PlayerActivityConstants {
    static constexpr std::string_view DataDirectoryPath = SaveFiles::PlayerActivity.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::PlayerActivity.fileName;
};

}  // namespace lexiburst
