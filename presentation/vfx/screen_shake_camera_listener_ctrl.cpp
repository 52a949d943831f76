/*
 * Moves the camera rig by the offsets the camera broadcaster publishes, measured from a remembered
 * resting position.
 */
#include "presentation/vfx/screen_shake_camera_listener_ctrl.h"

#include "board/events/game_events.h"
#include "engine/scene/transform.h"
#include "presentation/vfx/vfx_events.h"

namespace lexiburst {

void ScreenShakeCameraListenerCtrl::Awake() { RememberRest(); }

void ScreenShakeCameraListenerCtrl::OnEnable() {
    subscriptions() += VfxEvents::CameraScreenShake.Add([this](engine::Vector2 offset) {
        // The offset is added to the stored rest, not to the current position, so steps do not add
        // up and a zero offset puts the rig back exactly. Depth is left alone.
        transform().SetPosition(_startPosition + engine::Vector3{offset.x, offset.y, 0.0f});
    });
    subscriptions() += GameEvents::BoardPositioningCompleted.Add([this] { RememberRest(); });
}

void ScreenShakeCameraListenerCtrl::RememberRest() { _startPosition = transform().position(); }

}  // namespace lexiburst
