#pragma once

namespace lexiburst {

// The factor the round's rewards are multiplied by: the saved boost's
// multiplier, or 1 without a boost or for a multiplier below 2. A saved boost
// counts until it is ended, even one whose time ran out while the app was
// closed and that the next while-away check has not ended yet.
struct GetRewardsMultiplierQry {
    static int Execute();
};

}  // namespace lexiburst
