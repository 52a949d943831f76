#pragma once

#include <vector>

#include "round/dynamic_game_elements/dynamic_game_element_data_model.h"

namespace lexiburst {

// The powerups' fixed names. The three ids name a powerup everywhere: save
// keys, visual-data ids, economy item ids and analytics items.
struct PowerupsConstants {
    static constexpr const char* GameServerConfigKey = "powerups_config";
    static constexpr const char* OfflineResourcesPath = "Powerups";
    static constexpr const char* DataDirectoryPath = "powerups";
    static constexpr const char* ProgressionFileName = "powerups-progression.json";
    static constexpr const char* ConfigFileName = "powerups-config.json";
    static constexpr const char* VisualDatabaseKey = "powerups";
    static constexpr const char* PowerupBoardBlast = "powerup-board-blast";
    static constexpr const char* PowerupFindTheWord = "powerup-find-the-word";
    static constexpr const char* PowerupCrossClear = "powerup-cross-clear";

    // What a powerup ignores while it waits for the board to settle: itself
    // and falling tiles.
    static const std::vector<DynamicGameElementPtr>& PowerupsDynamicElementExclusionList() {
        static const std::vector<DynamicGameElementPtr> list{DynamicGameElements::DynamicGridElement_Powerups,
                                                             DynamicGameElements::DynamicGridElement_TilesMoving};
        return list;
    }
};

}  // namespace lexiburst
