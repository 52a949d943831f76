#pragma once

#include <memory>
#include <vector>

#include "board/tiles/tile_component.h"
#include "engine/core/event.h"
#include "round/missions/mission.h"

namespace lexiburst {

// Which of the level's missions a tile serves (its letter and its
// mechanics). The matching itself is the round flow's: it overrides
// RecomputeMatchedMissions.
class TileMissionMatchingCtrl : public TileComponent {
public:
    std::vector<std::shared_ptr<Mission>> currentMatchedMissions;

    // Raised after every refresh that ran.
    engine::Event<> MissionMatchingRefreshed;

    // Recomputes the matched missions and raises MissionMatchingRefreshed;
    // does nothing while a clear flag of the tile or of its cell is set, so
    // that highlights stay as they were during a clear.
    void RefreshMissionMatchingState(bool fromLevelConfigLoad);
    void ClearMatchedMissions() { currentMatchedMissions.clear(); }

protected:
    virtual void RecomputeMatchedMissions(bool /*fromLevelConfigLoad*/) {}
};

}  // namespace lexiburst
