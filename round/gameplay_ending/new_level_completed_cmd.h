#pragma once

#include "leaderboards_shop/leaderboards/try_unlock_leaderboards_cmd.h"

namespace lexiburst {

// What follows the chapter progress moving on after a won level.
struct NewLevelCompletedCmd {
    static void Execute(int /*chapterIndex*/, int /*levelCompletedIndex*/) { TryUnlockLeaderboardsCmd::Execute(); }
};

}  // namespace lexiburst
