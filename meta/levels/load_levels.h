#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lexiburst {

// Builds the one chapter of a chapter set from its pack lines and makes it
// the played collection, with the lines' wrappers in ChaptersState and the
// set's id, all three together. Blank lines and lines without "data" are
// no levels. Nothing changes when there are no lines, when no line is a
// level, or when a line is not a level record (logged as an error).
// True when a collection was set.
bool LoadLevels(const std::optional<std::vector<std::string>>& levels, int chapterSetId);

}  // namespace lexiburst
