#pragma once

namespace lexiburst {
class IndicatorQueueCtrl;
}

namespace lexiburst::app {

// The praise text over the board after a long word: five layered labels,
// a glow and motes, drawn in the world over the tiles, in the colour styles
// of the feedback database (which must be loaded first).
void AddPraiseTextPool(IndicatorQueueCtrl& queue);

}  // namespace lexiburst::app
