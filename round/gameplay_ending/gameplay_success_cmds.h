#pragma once

namespace lexiburst {

// A won round: the progress moves on, the rewards are granted and the first
// completed popup shows. Only in the level and custom-level modes.
struct GameplayCompletedCmd {
    static void Execute();
};

// Grants the round's rewards, as won on a level.
struct GrantLevelRewardsCmd {
    static void Execute();
};

// Clears the saved round after it ended: a completed level clears the whole
// level progression (the revives used go back to none), any other end drops
// only the level in progress.
struct ResetGameplayProgressionCmd {
    static void Execute(bool completedLevel);
};

// Shows the won round's summary; the celebration calls it when it ends.
struct ShowLevelCompletedPanelCmd {
    static void Execute();
};

}  // namespace lexiburst
