#pragma once

namespace lexiburst {

// The stars the active round earns: the difficulty's stars plus one for each
// threshold of moves left over, the last threshold repeating. 0 without star
// settings or with them switched off.
struct CalculateActiveLevelStarsQry {
    static int Execute();
};

}  // namespace lexiburst
