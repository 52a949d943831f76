#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "meta/levels/gs_level_data_wrapper.h"

namespace lexiburst {

// A line of a level pack that is not a level record: its index among the
// lines (from 0) and why.
struct LevelPackLineFailure {
    std::size_t line = 0;
    std::string message;
};

// What the lines of a level pack read as: one slot per line, holding its
// wrapper, or none for a blank line, a line without "data" and a line that
// is not a level record; and those failed lines, in line order.
struct LevelPackReading {
    std::vector<std::shared_ptr<GsLevelDataWrapper>> wrappers;
    std::vector<LevelPackLineFailure> failures;
};

// Reads every line as one `GsLevelDataWrapper`. A level the round cannot
// play safely (LevelBounds) is no level record either. A big pack is read on
// a few threads at once; they are joined before this returns.
LevelPackReading ReadLevelPackLines(const std::vector<std::string>& lines);

}  // namespace lexiburst
