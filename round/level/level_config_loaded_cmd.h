#pragma once

namespace lexiburst {

// Configures the round's states for the level whose configuration has just
// loaded, in the order they depend on each other: the moves, the level's
// constraints, then the combo. The level encounter record, dynamic
// difficulty and missions join in their places as their modules land.
struct LevelConfigLoadedCmd {
    static void ConfigureForLevel();
};

}  // namespace lexiburst
