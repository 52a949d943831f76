#pragma once

namespace lexiburst {
class IndicatorQueueCtrl;
}

namespace lexiburst::app {

// The pools of the indicators that fly to the mission displays: a played
// word's points to the score mission, and a copy of each cleared letter
// tile to its letter mission. Their objects live on the queue's canvas.
void AddMissionIndicatorPools(IndicatorQueueCtrl& queue);

}  // namespace lexiburst::app
