#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "mechanics/powerups/powerup_functionality_ctrl.h"

namespace lexiburst {

// Runs a fired powerup through the scene's controller for its id and
// completes it: consumed on success, not on a cancel or a failure. Without
// a controller for the id it completes at once, unsuccessfully.
class GameplayPowerupsCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<PowerupFunctionalityCtrl>> powerupFunctionalityCtrls;

protected:
    void OnEnable() override;

private:
    void OnTriggerPowerup(const std::string& id);
    engine::Routine Run(std::string id, engine::Ref<PowerupFunctionalityCtrl> ctrl);
};

}  // namespace lexiburst
