#pragma once

namespace lexiburst {

// The stars the active round has earned. The stars module fills it; until
// then a round earns none.
struct CalculateActiveLevelStarsQry {
    static int Execute() { return 0; }
};

}  // namespace lexiburst
