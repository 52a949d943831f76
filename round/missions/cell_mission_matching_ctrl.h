#pragma once

#include "board/tiles/cell_component.h"
#include "engine/core/event.h"

namespace lexiburst {

// Which of the level's missions a cell's mechanics serve. The matching is
// the round flow's: it overrides RecomputeMatchedMissions.
class CellMissionMatchingCtrl : public CellComponent {
public:
    // Raised after every refresh that ran.
    engine::Event<> MissionMatchingRefreshed;

    // Recomputes and raises MissionMatchingRefreshed; does nothing while a
    // clear flag of the cell is set.
    void RefreshMissionMatchingState(bool fromLevelConfigLoad);

protected:
    virtual void RecomputeMatchedMissions(bool /*fromLevelConfigLoad*/) {}
};

}  // namespace lexiburst
