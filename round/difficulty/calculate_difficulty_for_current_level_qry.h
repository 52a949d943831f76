#pragma once

#include <optional>
#include <string>

namespace lexiburst {

// The difficulty key of the active level: the one saved with its record,
// else one worked out from the player's recent attempts and saved. None
// when the level has no difficulty entries or nothing could be assigned
// (the next call then tries again).
struct CalculateDifficultyForCurrentLevelQry {
    static std::optional<std::string> Execute();
};

}  // namespace lexiburst
