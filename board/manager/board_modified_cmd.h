#pragma once

namespace lexiburst {

// Tells the game that the live board changed: raises BoardModified, then has
// the level's mechanics recount what is on the board.
struct BoardModifiedCmd {
    static void Execute();
};

}  // namespace lexiburst
