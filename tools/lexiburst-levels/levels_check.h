#pragma once

#include <filesystem>
#include <ostream>

namespace lexiburst::tools {

// Reads the built-in chapter set under the resource root through the game's
// own pack reader and level loader, prints one line per level and every
// error as "level-NNN: ...". True when there was no error.
bool CheckLevels(const std::filesystem::path& resources, std::ostream& out, std::ostream& err);

}  // namespace lexiburst::tools
