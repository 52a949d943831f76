#pragma once

#include <string>

#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// How a mechanic kind shows outside the board: its mission goal icon, its
// unlock icon and title. One record per kind in the "mechanics" database,
// under the kind's name in lower case ("letterapple"). Sprites are named by
// their sprite in the board atlas ("Sprites/board").
struct MechanicsVisualData : VisualDataModel {
    std::string mechanicGoalIcon;
    // Show `prefabForIcon` (a template's name) instead of the goal icon.
    bool usePrefabForIcon = false;
    std::string prefabForIcon;
    std::string mechanicUnlockedIcon;
    std::string unlockTitle;

    // The authored title, or the record's id when none is authored.
    const std::string& UnlockTitle() const { return unlockTitle.empty() ? visualID : unlockTitle; }

    static const engine::JsonFieldTable<MechanicsVisualData>& JsonFields();
};

}  // namespace lexiburst
