#pragma once

namespace lexiburst {

// Whether the level just played asks for a rating: the config is on and
// names it, the player has not rated high enough yet, and this level has
// not shown the prompt before.
struct RateUsPromptPendingQry {
    static bool Execute();
};

}  // namespace lexiburst
