#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;

// The rectangle of a UI object, laid out against its parent's rectangle.
//
// Anchors are fractions of the parent rectangle; together with the size
// delta they give this rectangle's size, and the anchored position places
// the pivot relative to the anchor point. The object's transform stays the
// one truth for where it is: the anchored position is read from and written
// to its local position, so moving the transform (a tween, say) moves the
// rectangle. Changing anchors, pivot or size keeps the anchored positions of
// this rectangle and of every rectangle below it, as layouts expect.
//
// A rectangle whose parent has none lays out against an empty rectangle at
// the parent's origin.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 anchoredPosition() const;
    // Edges relative to the anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Makes the size along the axis this many units, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In this object's local space, around the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent object's rectangle, or none.
    RectTransform* parentRect() const;

    // Raised for each rectangle a layout pass has driven (sized or placed).
    static Event<RectTransform*> reapplyDrivenProperties;  // defined in rect_transform.cpp

private:
    Vector2 AnchorReference(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) const;
    // Runs a change of this rectangle's own layout keeping the anchored
    // positions of it and its descendants.
    template <typename Change>
    void ChangeLayout(Change change);
    void PlaceAt(Vector2 anchoredPosition);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

// A new scene object with a rect transform whose anchored position is zero.
SceneObject* CreateUIObject(std::string name, SceneObject* parent = nullptr);
// The same, its rect stretched between the anchors, its edges offset from them.
SceneObject* CreateUIObject(std::string name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 offsetMin = {}, Vector2 offsetMax = {});

}  // namespace engine
