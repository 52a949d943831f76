#pragma once

namespace lexiburst {

// Gives each letter mission a colour set of the tile colours, in mission
// order; when there are more letter missions than sets, the later ones
// share the last set.
struct SetMissionColoursCmd {
    static void Execute();
};

}  // namespace lexiburst
