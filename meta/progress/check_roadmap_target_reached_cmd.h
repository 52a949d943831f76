#pragma once

namespace lexiburst {

// After each completed level, with its index + 1: at the end of its range the
// next mechanic's unlock is saved as pending.
struct CheckRoadmapTargetReachedCmd {
    static void Execute(int levelCompletedIndex);
};

}  // namespace lexiburst
