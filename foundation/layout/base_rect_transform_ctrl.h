#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

// Base of behaviours that work on their own object's rectangle.
class BaseRectTransformCtrl : public engine::Behaviour {
public:
    // The rect transform of this object, found on first use.
    engine::RectTransform* GetRectTransform();
    // The rectangle's size delta.
    engine::Vector2 GetSize();

protected:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace lexiburst
