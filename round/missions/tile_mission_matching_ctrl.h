#pragma once

#include <memory>
#include <vector>

#include "board/tiles/tile_component.h"
#include "engine/core/event.h"
#include "round/missions/mission.h"
#include "round/missions/mission_matching_subscriptions.h"

namespace lexiburst {

// The open missions a tile serves, through its letter and its mechanics.
class TileMissionMatchingCtrl : public TileComponent {
public:
    std::vector<std::shared_ptr<Mission>> currentMatchedMissions;

    // Raised after every refresh that ran; true when it came from a level
    // load. The tile's visuals listen.
    engine::Event<bool> MissionsMatchedRefreshed;

    // Leaves the list as it is while the tile or its cell is being cleared,
    // so that a clearing tile keeps its look.
    void RefreshMissionMatchingState(bool fromLevelConfigLoad);
    // Without telling the visuals: the tile is going back to its pool.
    void ClearMatchedMissions() { currentMatchedMissions.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MissionMatchingSubscriptions _subscriptions;
};

}  // namespace lexiburst
