#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// On the camera rig: holds it at its resting place plus the camera shake's
// offset. The rest is taken on creation and again whenever the board has been
// positioned, since positioning moves the rig.
class ScreenShakeCameraListenerCtrl : public engine::Behaviour {
public:
    engine::Vector3 startPosition() const { return _startPosition; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RememberRest();

    engine::Vector3 _startPosition;
};

}  // namespace lexiburst
