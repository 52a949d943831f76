#pragma once

#include <memory>
#include <vector>

#include "board/tiles/cell_component.h"
#include "engine/core/event.h"
#include "round/missions/mission.h"
#include "round/missions/mission_matching_subscriptions.h"

namespace lexiburst {

// The open missions the mechanics of a cell serve.
class CellMissionMatchingCtrl : public CellComponent {
public:
    std::vector<std::shared_ptr<Mission>> currentMatchedMissions;

    // Raised after every refresh that ran; true when it came from a level
    // load. The cell's visuals listen.
    engine::Event<bool> MissionsMatchedRefreshed;

    // Keeps the list while the cell has no mechanics or is being cleared.
    void RefreshMissionMatchingState(bool fromLevelConfigLoad);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MissionMatchingSubscriptions _subscriptions;
};

}  // namespace lexiburst
