#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture2D;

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

    // The mesh to draw: this graphic's own vertices, then every enabled mesh
    // effect on its object applied in order. Built afresh at each call.
    std::vector<UIVertex> BuildMesh() const;

    // The texture its mesh's coordinates sample; none draws plain colour.
    virtual const Texture2D* mainTexture() const { return nullptr; }

protected:
    // By default one quad over the rectangle, corners bottom-left, top-left,
    // top-right, bottom-right, in the graphic's colour, with sprite
    // coordinates from (0, 0) to (1, 1). Nothing without a rect transform.
    virtual void PopulateMesh(std::vector<UIVertex>& vertices) const;
};

// A rectangle that clips what lies below it: nothing outside it is hit.
class RectMask2D : public Behaviour {};

}  // namespace engine
