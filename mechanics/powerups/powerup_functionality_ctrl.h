#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// What a powerup's work hands to its visuals; each kind derives its own.
struct BasePowerupsResultsDataModel {
    virtual ~BasePowerupsResultsDataModel() = default;
};

// Shows a powerup's work. The base shows nothing and ends at once.
class PowerupVisualsCtrl : public engine::Behaviour {
public:
    virtual engine::Routine DoPowerupVisuals(std::shared_ptr<BasePowerupsResultsDataModel> results);
};

// Does one powerup's work on the board, as a timed routine. While it runs
// the "Powerups" dynamic game element is held, which keeps the tracing input
// off the board. A run that is neither cancelled nor failed is a success.
class PowerupFunctionalityCtrl : public engine::Behaviour {
public:
    // Set in the scene: the id of the powerup this controller does.
    std::string powerupID;
    engine::Ref<PowerupVisualsCtrl> powerupVisualsCtrl;
    bool cancelled = false;
    bool failed = false;

    const std::string& PowerupID() const { return powerupID; }
    bool Success() const { return !cancelled && !failed; }

    // Resets the flags, holds the element, runs the kind's own routine to
    // its end and lets the element go.
    virtual engine::Routine TriggerPowerupFunctionality();
    virtual engine::Routine DoPowerupFunctionality() = 0;
    virtual void PowerupFailed();
    virtual void PowerupCancelled();
    virtual void ResetValues();

protected:
    void OnDestroy() override;
};

}  // namespace lexiburst
