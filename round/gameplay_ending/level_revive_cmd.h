#pragma once

namespace lexiburst {

// Brings a failed round back with extra moves: the attempt counted at the
// failure is taken back, the saved level in progress returns (same round
// id, board and missions), the deferred life loss is cancelled and the
// revive is counted and saved.
struct LevelReviveCmd {
    static void Execute(int movesGiven);
};

}  // namespace lexiburst
