#pragma once

#include "engine/scene/behaviour.h"

namespace lexiburst {

// Starts the player-activity checks: the scene binds TriggerCheck to the
// moment the restored features' saves can be read. From the first check on,
// the tick's minute step checks again every minute.
class PlayerActivityCheckCtrl : public engine::Behaviour {
public:
    void TriggerCheck();
};

}  // namespace lexiburst
