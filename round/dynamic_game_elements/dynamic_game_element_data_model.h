#pragma once

#include <memory>
#include <string>

namespace lexiburst {

// Something on the board that is still moving or acting, and what must wait
// for it while it is registered.
struct DynamicGameElementDataModel {
    std::string Key;
    bool PreventLetterGeneration = false;
    bool PreventGameplayTileInput = false;
    bool PreventEndLevelConditionCheck = false;
};

using DynamicGameElementPtr = std::shared_ptr<const DynamicGameElementDataModel>;

// The shared elements. Records are never changed after start, so threads may
// read them freely.
struct DynamicGameElements {
    // Tiles falling or moving into their cells: the round is not judged while
    // any tile moves.
    static inline const DynamicGameElementPtr DynamicGridElement_TilesMoving =
        std::make_shared<const DynamicGameElementDataModel>(DynamicGameElementDataModel{"TilesMoving", false, false, true});
    // Apples rolling to their cells: no letters land and the round is not
    // judged until they rest.
    static inline const DynamicGameElementPtr DynamicGridElement_Mechanic_Apples =
        std::make_shared<const DynamicGameElementDataModel>(
            DynamicGameElementDataModel{"Mechanic_Apples", true, false, true});
    // A powerup playing: no letters land and no trace starts until it ends.
    static inline const DynamicGameElementPtr DynamicGridElement_Powerups =
        std::make_shared<const DynamicGameElementDataModel>(DynamicGameElementDataModel{"Powerups", true, true, false});
};

}  // namespace lexiburst
