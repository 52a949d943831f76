#pragma once

namespace lexiburst {

// After an ad: the countdowns stood still while it held the screen, so each
// one is rebuilt from what it saved.
struct ReturnedFromAdCmd {
    static void Execute();
};

}  // namespace lexiburst
