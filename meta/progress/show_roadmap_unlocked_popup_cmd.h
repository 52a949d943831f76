#pragma once

namespace lexiburst {

// Announces the pending unlock with the registered unlock popup. Without the
// popup, or while it shows, nothing happens and the unlock stays pending.
struct ShowRoadmapUnlockedPopupCmd {
    static void Execute();
};

}  // namespace lexiburst
