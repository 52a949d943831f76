#pragma once

namespace lexiburst {

// How a letter search treats the board; a run may also go without settings.
struct InvisibleHandSettings {
    // Letters are also chosen for cells below cells that block falling tiles
    // (the starting board fills those).
    bool generateBelowBlockedCells = false;
};

}  // namespace lexiburst
