#pragma once

namespace lexiburst {

// Rebuilds the roadmap of mechanics when the game settings enable it and a
// chapter collection is set. Runs after each new game settings config and
// each new chapter collection.
struct RoadmapConfigSetCmd {
    static void Execute();
    // The ranges from the levels of the current collection, kept as saved
    // while the chapter set and its level count are the same.
    static void GenerateMechanicsLevelMap();
};

}  // namespace lexiburst
