#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

// Something a canvas draws inside its object's rectangle, and what pointer
// raycasts hit.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Hit by UI raycasts: takes pointer events for its object.
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The colour as drawn: its alpha times the alphas of its canvas groups.
    Color drawColor() const;

    // Whether a screen point falls on this graphic; by default anywhere in its
    // rectangle.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
};

// A rectangle that clips what lies below it: nothing outside it is hit.
class RectMask2D : public Behaviour {};

}  // namespace engine
