#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tweens/tween_sequence.h"
#include "foundation/singletons/singleton.h"
#include "presentation/vfx/screen_shake_data.h"
#include "presentation/vfx/screen_shake_tween.h"

namespace engine {
class Camera;
}

namespace lexiburst {

// Shakes and punches the gameplay camera: shakes publish an offset on
// VfxEvents::CameraScreenShake for the camera rig's listener, punches tween
// the camera's orthographic size. Both run on scaled time, so a paused game
// holds them. Every request first puts position and zoom back, so effects
// never stack.
class ScreenShakeCameraBroadcastCtrl : public Singleton<ScreenShakeCameraBroadcastCtrl> {
public:
    // A punch's shape from a resting size: a zoom in, then back with an
    // overshoot. The floors keep a bad record from flipping or collapsing the
    // camera.
    struct PunchShape {
        float duration = 0.0f;  // at least 0.01 s
        float backTime = 0.0f;
        float zoomInTime = 0.0f;
        float zoomedSize = 0.0f;  // at least 0.01
        float overshoot = 0.0f;
    };
    static PunchShape ShapeOf(const CameraPunchData& data, float restingSize);

    struct IntensityDataContainer {
        ScreenShakeIntensity intensity = ScreenShakeIntensity::Low;
        std::shared_ptr<ScreenShakeDataObject> data;
    };

    std::shared_ptr<ScreenShakeDataObject> defaultScreenShakeData;
    // Where several match an intensity, the last wins.
    std::vector<IntensityDataContainer> screenShakeIntensityContainers;

    // A missing instance plays a new one from the default data.
    void Shake(const ScreenShakeInstance* instance);
    void Shake(ScreenShakeIntensity intensity);
    void Punch(const CameraPunchData* data);
    // Puts position and zoom back at once.
    void ResetEffects();

    // The data an intensity plays: the last matching container's, else the
    // default; none when neither exists.
    std::shared_ptr<ScreenShakeDataObject> DataFor(ScreenShakeIntensity intensity) const;
    std::optional<float> restingOrthoSize() const { return _restingOrthoSize; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Play(const ScreenShakeInstance& instance);
    void ResetPosition();
    void ResetZoom();
    void KillZoom();
    void OnBoardPositioningCompleted();
    static engine::Camera* GameplayCamera();
    static void Publish(engine::Vector2 offset);

    ScreenShakeTween _positionTweener{[](engine::Vector2 offset) { Publish(offset); }};
    std::shared_ptr<engine::TweenSequence> _zoomTweener;
    std::optional<float> _restingOrthoSize;
};

}  // namespace lexiburst
