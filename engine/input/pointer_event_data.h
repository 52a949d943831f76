#pragma once

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;
class Graphic;
class SceneObject;

// One UI hit: the object whose graphic lies under a screen point.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    // The camera of the hit's canvas; none for an overlay canvas.
    Ref<Camera> eventCamera;
    Vector2 screenPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw order: higher is drawn later, on top
    bool isValid() const { return static_cast<bool>(object); }
};

enum class PointerButton { Left, Right, Middle };

// What the UI router knows about one pointer (a finger, or the mouse), handed
// to every pointer event handler.
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;  // the top-most UI object under the pointer
    Ref<SceneObject> pointerPress;  // the object that took the press
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;   // the object that takes drags
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;

    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
};

// Pointer event handlers. A component receives an event when it implements
// the handler and is the first such (enabled, on an active object) found
// from the hit object up through its parents.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Sent when a pointer leaves the object it was over (or pressed): it moved
// off, or lifted or vanished. Goes to the same handler whose object the
// pointer had entered, not to one it enters under the same parent.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
