#pragma once

namespace lexiburst {

// Ends the tutorial for good: a loaded tutorial is dropped and the general
// save remembers, at once, that the tutorial is done.
struct FinishTutorialCmd {
    static void Execute();
};

}  // namespace lexiburst
