#pragma once

namespace lexiburst {

// Credits the lives that refilled since the stored period start (one for the
// period that ended, one for each further whole period) and resumes the
// countdown unless lives are full.
struct CalculateLivesGainedWhileAwayCmd {
    static void Execute();
};

}  // namespace lexiburst
