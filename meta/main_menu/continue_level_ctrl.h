#pragma once

#include "engine/scene/behaviour.h"

namespace lexiburst {

// The menu's Play button: continues the current level, first asking for a
// life when lives are on and none is left.
class ContinueLevelCtrl : public engine::Behaviour {
public:
    void Continue();
    // Starts the current level, or, with no level to start, logs that and
    // stays in the menu.
    static void ContinueLevel();
};

}  // namespace lexiburst
