#pragma once

#include "engine/scene/behaviour.h"
#include "presentation/vfx/screen_shake_data.h"
#include "presentation/vfx/screen_shake_tween.h"

namespace lexiburst {

// Shakes the UI: on each request it publishes a shaking offset on
// VfxEvents::RectTransformScreenShake, on unscaled time so a paused game
// still shakes its menus.
class ScreenShakeBroadcastCtrl : public engine::Behaviour {
public:
    ScreenShakeData screenShakeData;

    // With a fresh strength and vibrato from the data.
    void Shake();
    void Shake(float strength, int vibrato);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    ScreenShakeTween _positionTweener{[](engine::Vector2 offset) { Publish(offset); }};

    static void Publish(engine::Vector2 offset);
};

}  // namespace lexiburst
