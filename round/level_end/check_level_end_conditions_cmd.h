#pragma once

#include "foundation/commands/installable_command.h"

namespace lexiburst {

// Checks whether the level is won or lost after a played word, a mission's
// progress or a clear, and ends the round when it is. The board calls
// Execute; the gameplay scene installs Check as its work, so the board's
// own tests can count the calls without a round behind them.
struct CheckLevelEndConditionsCmd : InstallableCommand<CheckLevelEndConditionsCmd> {
    // Nothing in the tutorial or once the round has ended. While something
    // that holds the check back moves, the check waits for it; then all
    // missions complete win, and a spent move budget fails.
    static void Check();
    static void Install() { SetImplementation(&Check); }
};

}  // namespace lexiburst
