#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "presentation/haptics/trigger_haptics_cmd.h"
#include "presentation/vfx/vfx_events.h"

namespace lexiburst {

// A haptic authored on an object: played when the object is enabled (if
// asked) or when PlayHaptic is called, optionally with a screen shake, once
// or as a timed series.
class TriggerHapticsCtrl : public engine::Behaviour {
public:
    HapticType hapticType = HapticType::Selection;
    bool playOnEnable = false;
    bool repeatingHaptic = false;
    int hapticRepeatcount = 3;
    float hapticBeginDelay = 0.07f;
    float hapticRepeatDelay = 0.07f;
    bool playCameraShake = false;
    ScreenShakeIntensity camShakeType = ScreenShakeIntensity::Medium;

    void PlayHaptic();

protected:
    void OnEnable() override;

private:
    engine::Routine PlayRepeatingHaptic();
};

}  // namespace lexiburst
