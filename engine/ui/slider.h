#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {

class RectTransform;

// A value from 0 to 1 shown as the share of its fill rectangle: the fill's
// right anchor stands at the value, so the fill spans that part of its
// parent. It takes no input; it only shows.
class Slider : public Behaviour {
public:
    Ref<RectTransform> fillRect;

    float value() const { return _value; }
    // Clamped to [0, 1]; not-a-number reads as 0.
    void SetValue(float value);

private:
    void UpdateFill();

    float _value = 0.0f;
};

}  // namespace engine
