#pragma once

namespace lexiburst {

// A timed reward boost is saved (ended or not by its time).
struct HasRewardsBoostQry {
    static bool Execute();
};

}  // namespace lexiburst
