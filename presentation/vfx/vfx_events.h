#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/math/vector.h"
#include "presentation/vfx/screen_shake_data.h"

namespace lexiburst {

// Screen effects never move the camera or the UI themselves: requests go to
// the broadcasters, which publish offsets the listeners add to their rest.
struct VfxEvents {
    static inline engine::Event<engine::Vector2> RectTransformScreenShake;
    static inline engine::Event<float, int> RectTransformShakeScreen;
    static inline engine::Event<engine::Vector2> CameraScreenShake;
    static inline engine::Event<const ScreenShakeInstance*> TriggerCameraShakeScreenData;
    static inline engine::Event<ScreenShakeIntensity> TriggerCameraShakeScreenIntensity;
    static inline engine::Event<const CameraPunchData*> TriggerCameraPunch;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        RectTransformScreenShake.Clear();
        RectTransformShakeScreen.Clear();
        CameraScreenShake.Clear();
        TriggerCameraShakeScreenData.Clear();
        TriggerCameraShakeScreenIntensity.Clear();
        TriggerCameraPunch.Clear();
    });
};

}  // namespace lexiburst
