#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace lexiburst::tools {

// The built-in chapter set made from the authored level files: one level
// pack line per "level-NNN.json" under the folder, in file-name order, the
// level's number counting from 1. Throws std::runtime_error naming the file
// for a file that is no JSON object or whose name breaks the order.
std::string BundleLevels(const std::filesystem::path& levelsFolder);

// The authored level files of the folder, in the order they are bundled.
std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& levelsFolder);

}  // namespace lexiburst::tools
