#pragma once

#include "engine/core/event.h"
#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "presentation/board_layout/orthographic_camera_bounds_resizer.h"

namespace lexiburst::app {

// Keeps the gameplay view in sight: fits the camera to the view box when it
// starts and again whenever the window changes size, so a narrower window
// widens the view rather than cutting the board off.
class GameplayCameraFitCtrl : public engine::Behaviour {
public:
    engine::Ref<OrthographicCameraBoundsResizer> resizer;
    engine::Bounds view;

    void OnEnable() override;
    void Start() override { Refit(); }

private:
    void Refit();
};

}  // namespace lexiburst::app
