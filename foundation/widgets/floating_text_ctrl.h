#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// A text that pops up from this behaviour's position: it grows from nothing
// while drifting by an offset, starting where it stays inside the camera's
// view, a padding away from the edges.
class FloatingTextCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> targetTransform;  // the animated object
    engine::Ref<engine::Text> text;
    engine::Vector3 moveOffset;
    float screenPadding = 0.0f;
    engine::Vector3 targetScale = engine::Vector3::one();
    engine::EaseFunction scaleEase;
    engine::EaseFunction moveEase;
    float duration = 0.0f;
    engine::Event<> onComplete;
    std::function<void()> dynamicOnComplete;

    void Trigger();
    void SetText(const std::string& value);

private:
    engine::TweenPtr _animation;
};

}  // namespace lexiburst
