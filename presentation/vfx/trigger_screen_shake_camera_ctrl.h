#pragma once

#include "engine/scene/behaviour.h"
#include "presentation/vfx/vfx_events.h"

namespace lexiburst {

// A camera shake authored on an effect: the effect asks for it without
// knowing the camera.
class TriggerScreenShakeCameraCtrl : public engine::Behaviour {
public:
    ScreenShakeIntensity intensity = ScreenShakeIntensity::Medium;

    virtual void TriggerConfiguredEffect() { VfxEvents::TriggerCameraShakeScreenIntensity.Raise(intensity); }
};

}  // namespace lexiburst
