#pragma once

namespace engine {
class RectTransform;
}

namespace lexiburst {
class IndicatorQueueCtrl;
}

namespace lexiburst::app {

// The praise text over the board after a long word: five layered labels,
// a glow and motes, drawn in the world over the tiles, in the colour styles
// of the feedback database (which must be loaded first). It keeps clear of
// keepClearOf, the band of the screen the combo text shows in.
void AddPraiseTextPool(IndicatorQueueCtrl& queue, engine::RectTransform* keepClearOf);

}  // namespace lexiburst::app
