/*
 * Runs the gameplay camera's shakes and punches, one effect at a time. Requests arrive as events:
 * a shake is resolved to a ScreenShakeInstance and handed to the position tween, which publishes
 * offsets, while a punch builds a two-step sequence on the camera's orthographic size. Both paths
 * go through ResetPosition and ResetZoom first. The zoom side depends on _restingOrthoSize, the
 * size each reset writes back, which is taken again when the board has been positioned.
 */
#include "presentation/vfx/screen_shake_camera_broadcast_ctrl.h"

#include <algorithm>

#include "board/events/game_events.h"
#include "engine/camera/camera.h"
#include "engine/tweens/tweens.h"
#include "foundation/math/ease_utils.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "presentation/tweens/tween_player_support.h"
#include "presentation/vfx/vfx_events.h"

namespace lexiburst {

namespace {
constexpr float kMinimumPunchDuration = 0.01f;
constexpr float kMinimumOrthoSize = 0.01f;
}  // namespace

void ScreenShakeCameraBroadcastCtrl::OnEnable() {
    subscriptions() += VfxEvents::TriggerCameraShakeScreenData.Add(
        [this](const ScreenShakeInstance* instance) { Shake(instance); });
    subscriptions() += VfxEvents::TriggerCameraShakeScreenIntensity.Add(
        [this](ScreenShakeIntensity intensity) { Shake(intensity); });
    subscriptions() += VfxEvents::TriggerCameraPunch.Add([this](const CameraPunchData* data) { Punch(data); });
    subscriptions() += GameEvents::BoardPositioningCompleted.Add([this] { OnBoardPositioningCompleted(); });
    // Without a camera yet, the rest stays unset and is taken by the first reset or board
    // positioning that finds one.
    if (auto* camera = GameplayCamera()) _restingOrthoSize = camera->orthographicSize;
}

void ScreenShakeCameraBroadcastCtrl::OnDestroy() {
    ResetEffects();
    Singleton::OnDestroy();
}

// With neither an instance nor default data the request is dropped, and a running effect carries
// on.
void ScreenShakeCameraBroadcastCtrl::Shake(const ScreenShakeInstance* instance) {
    if (instance) {
        Play(*instance);
    } else if (defaultScreenShakeData) {
        Play(ScreenShakeInstance::From(defaultScreenShakeData->ScreenShakeData));
    }
}

void ScreenShakeCameraBroadcastCtrl::Shake(ScreenShakeIntensity intensity) {
    if (const auto data = DataFor(intensity)) Play(ScreenShakeInstance::From(data->ScreenShakeData));
}

std::shared_ptr<ScreenShakeDataObject> ScreenShakeCameraBroadcastCtrl::DataFor(ScreenShakeIntensity intensity) const {
    // Searching from the back makes the last match win. If that match has no data the default is
    // used, even when an earlier container for the same intensity has some.
    const auto last = std::find_if(screenShakeIntensityContainers.rbegin(), screenShakeIntensityContainers.rend(),
                                   [intensity](const auto& c) { return c.intensity == intensity; });
    if (last != screenShakeIntensityContainers.rend() && last->data) return last->data;
    return defaultScreenShakeData;
}

// Zoom is reset as well as position, so a shake cuts a running punch short at the resting size.
void ScreenShakeCameraBroadcastCtrl::Play(const ScreenShakeInstance& instance) {
    ResetPosition();
    ResetZoom();
    _positionTweener.Play(instance.strength, instance.vibrato, instance.data, /*unscaledTime=*/false);
}

void ScreenShakeCameraBroadcastCtrl::Punch(const CameraPunchData* data) {
    if (!data) return;
    ResetPosition();
    // Must come before the shape is worked out: it ends the old sequence and puts the camera at
    // rest, so the new zoom starts from the resting size and not from halfway through the last
    // punch.
    ResetZoom();
    engine::Camera* camera = GameplayCamera();
    if (!camera) return;
    if (!_restingOrthoSize) _restingOrthoSize = camera->orthographicSize;
    const float rest = *_restingOrthoSize;
    const PunchShape shape = ShapeOf(*data, rest);
    auto in = engine::Tweens::OrthoSize(*camera, shape.zoomedSize, shape.zoomInTime);
    in->SetEase(TweenPlayerSupport::Ease(EaseUtils::EaseType::OutCubic));
    auto back = engine::Tweens::OrthoSize(*camera, rest, shape.backTime);
    back->SetEase(TweenPlayerSupport::Ease(EaseUtils::EaseType::OutBack, shape.overshoot));
    _zoomTweener = engine::Tweens::Sequence();
    _zoomTweener->Append(in).Append(back);
    // Completion goes through ResetZoom so the camera ends on exactly the resting size and the
    // finished sequence is let go.
    _zoomTweener->OnComplete([this] { ResetZoom(); });
}

ScreenShakeCameraBroadcastCtrl::PunchShape ScreenShakeCameraBroadcastCtrl::ShapeOf(const CameraPunchData& data,
                                                                                 float restingSize) {
    PunchShape shape;
    shape.duration = std::max(data.duration, kMinimumPunchDuration);
    const float elasticity = std::clamp(data.elasticity, 0.0f, 1.0f);
    // The way back takes 28% of the duration at elasticity 0 and 50% at 1. With the default punch
    // (0.2 s, elasticity 0.45) that is 0.2 * 0.379 = 0.0758 s back and 0.1242 s in, with an
    // overshoot of 0.96.
    shape.backTime = shape.duration * (0.28f + 0.22f * elasticity);
    // The floor can make the two parts longer than the duration: at 0.01 s and elasticity 1 the
    // way back is 0.005 s, yet the zoom in still takes 0.01 s.
    shape.zoomInTime = std::max(kMinimumPunchDuration, shape.duration - shape.backTime);
    // A smaller orthographic size shows less of the world, so subtracting zooms in: a rest of 5
    // and an amount of 0.18 give 4.82.
    shape.zoomedSize = std::max(kMinimumOrthoSize, restingSize - data.zoomAmount);
    shape.overshoot = 0.6f + 0.8f * elasticity;
    return shape;
}

void ScreenShakeCameraBroadcastCtrl::ResetEffects() {
    ResetPosition();
    ResetZoom();
}

void ScreenShakeCameraBroadcastCtrl::ResetPosition() { _positionTweener.Reset(); }

void ScreenShakeCameraBroadcastCtrl::KillZoom() {
    // Cleared before the kill so a callback re-entering finds no tween.
    if (auto zoom = std::move(_zoomTweener)) zoom->Kill();
}

void ScreenShakeCameraBroadcastCtrl::ResetZoom() {
    KillZoom();
    engine::Camera* camera = GameplayCamera();
    if (!camera) return;
    // With no rest known, the current size becomes the rest, so the write below changes nothing.
    if (!_restingOrthoSize) _restingOrthoSize = camera->orthographicSize;
    camera->orthographicSize = *_restingOrthoSize;
}

void ScreenShakeCameraBroadcastCtrl::OnBoardPositioningCompleted() {
    // Kills without restoring: ResetZoom would write the old rest over the camera's present size,
    // which is about to become the new rest.
    KillZoom();
    if (auto* camera = GameplayCamera()) _restingOrthoSize = camera->orthographicSize;
}

engine::Camera* ScreenShakeCameraBroadcastCtrl::GameplayCamera() {
    auto* manager = GameplayCameraManager::Instance();
    return manager ? manager->Camera() : nullptr;
}

void ScreenShakeCameraBroadcastCtrl::Publish(engine::Vector2 offset) {
    if (VfxEvents::CameraScreenShake.HasHandlers()) VfxEvents::CameraScreenShake.Raise(offset);
}

}  // namespace lexiburst
