#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace lexiburst::tools {

struct LevelCheckOptions {
    // Plays each level with the player bot (after the static checks pass).
    bool play = true;
    // Only this level (1-based) is checked and played; every one otherwise.
    std::optional<int> level;
};

// Reads the built-in chapter set under the resource root through the game's
// own pack reader and level loader, prints one line per level and every
// error as "level-NNN: ...". When every level reads, the player bot then
// plays each over seeds 1 to 20 in the real game on that resource root, a
// line per level, and a level is an error that it wins on fewer than 18
// seeds, wins without a word played, leaves a cell empty once the board has
// settled, never ends, or makes the game log an error. True when there was
// no error.
bool CheckLevels(const std::filesystem::path& resources, std::ostream& out, std::ostream& err,
                 const LevelCheckOptions& options = {});

}  // namespace lexiburst::tools
