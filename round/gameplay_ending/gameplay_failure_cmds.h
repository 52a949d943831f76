#pragma once

namespace lexiburst {

// Sets the saved level in progress aside for a revive to bring back.
struct CacheReviveDataCmd {
    static void Execute();
};

// A failed round: the level counts an attempt, a revive is offered or not,
// a life is taken or its loss deferred, and the "no moves left" panel shows.
// Only in the level and custom-level modes.
struct GameplayFailedCmd {
    static void Execute();

    // Whether the failed round may be revived: the economy offers revives
    // from this level on, the level has revives left, and the round made
    // enough moves.
    static bool ReviveEnabled();

private:
    static void ChargeLife(bool reviveEnabled);
};

// Hands over from "no moves left" to the failed panel.
struct ShowLevelFailedPanelCmd {
    static void Execute(bool reviveEnabled);
};

}  // namespace lexiburst
