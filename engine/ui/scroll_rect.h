#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_event_data.h"
#include "engine/math/rect.h"
#include "engine/scene/behaviour.h"

namespace engine {

class RectTransform;

// A view that scrolls its content rectangle inside a viewport by dragging,
// with inertia and elastic or clamped edges. Normalised positions run from 0
// (content's left or bottom edge at the view's) to 1 (right or top edge).
// Movement after a drag runs in LateUpdate, in unscaled time; every change of
// position raises onValueChanged with the normalised position.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    Event<Vector2> onValueChanged;

    // Content units per second.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 value) { _velocity = value; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    bool IsScrollActive() const;
    // The content position the view last saw; a view that moves its content
    // itself sets it, so the jump reads as no drag and no change.
    Vector2 prevPosition() const { return _prevPosition; }
    void SetPrevPosition(Vector2 value) { _prevPosition = value; }

private:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Box&) const = default;
    };
    RectTransform* viewRect() const;
    void UpdateBounds();
    Box ViewBounds() const;
    Box ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    void UpdatePrevData();

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Box _viewBounds;
    Box _contentBounds;
    Box _prevViewBounds;
    Box _prevContentBounds;
    Vector2 _prevPosition;
    bool _hasPrev = false;
};

}  // namespace engine
