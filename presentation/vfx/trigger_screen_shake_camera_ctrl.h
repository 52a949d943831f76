#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/behaviour.h"
#include "presentation/vfx/screen_shake_data.h"

namespace lexiburst {

// A camera effect authored on a scene object or an effect: it asks the
// camera broadcaster for it without knowing the camera.
class TriggerScreenShakeCameraCtrl : public engine::Behaviour {
public:
    enum class TriggerMode : std::int32_t { ShakeData = 0, ShakeIntensity = 1, Punch = 2 };

    TriggerMode triggerMode = TriggerMode::ShakeData;
    std::shared_ptr<ScreenShakeDataObject> screenShakeData;
    ScreenShakeIntensity intensity = ScreenShakeIntensity::Low;
    std::shared_ptr<CameraPunchData> punchData = std::make_shared<CameraPunchData>();

    // The effect of the configured mode.
    virtual void TriggerConfiguredEffect();
    void TriggerIntensity();
    void TriggerPunch();
    // Nothing when the asset is missing.
    void TriggerData();
};

}  // namespace lexiburst
