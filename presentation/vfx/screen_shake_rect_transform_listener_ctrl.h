#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

// On a UI rectangle: holds it at its anchored rest plus the UI shake's offset.
class ScreenShakeRectTransformListenerCtrl : public engine::Behaviour {
public:
    // The rectangle moved; its own when none is set.
    engine::Ref<engine::RectTransform> _rectTransform;

    engine::Vector2 startPosition() const { return _startPosition; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector2 _startPosition;
};

}  // namespace lexiburst
