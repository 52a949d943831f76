#pragma once

namespace lexiburst {

// One more round ended: the player's games played grow by one and their
// save is asked for.
struct IncGamesPlayedCmd {
    static void Execute();
};

}  // namespace lexiburst
