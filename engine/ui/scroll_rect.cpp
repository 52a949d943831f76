/*
 * Moves a content rectangle under a view, driven by drags, by set normalised positions and by
 * leftover speed. The pointer handlers record where a drag began and place the content directly;
 * LateUpdate springs, coasts or clamps it when no drag is on, measures speed while one is, and
 * raises the change event. The edge checks share _viewBounds and _contentBounds, both in the
 * view's local space and valid only for the content's current position. So UpdateBounds has to run
 * before CalculateOffset and again after a move.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Turns a pull past the edge into the part of it that shows: about 0.55 of a small pull, then ever
// less, staying within viewSize. With a view of 200, a pull of 100 gives (1 - 1 / 1.275) * 200,
// about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// Critically damped spring towards the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Holds when the step passed the target; snapping there with zero speed keeps the spring from
    // swinging out on the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return sceneObject() ? sceneObject()->GetComponent<RectTransform>() : nullptr;
}

bool ScrollRect::IsScrollActive() const { return isActiveAndEnabled() && content.Get() != nullptr; }

ScrollRect::Box ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return {};
    const Rect r = view->rect();
    return {r.min(), r.max()};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
    const RectTransform* box = content.Get();
    const RectTransform* view = viewRect();
    if (!box || !view) return {};
    // Corners go through world space into the view's own space, so the result compares directly
    // with ViewBounds. For rotated content it is the upright box around the corners.
    const Transform& viewTransform = view->sceneObject()->transform();
    const auto corners = box->GetWorldCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : corners) {
        const Vector2 p = viewTransform.InverseTransformPoint(corner).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled the view, placed
    // by its pivot.
    const Vector2 viewSize = ViewBounds().size();
    Vector2 size = hi - lo;
    Vector2 center = (lo + hi) * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewSize, axis) - At(size, axis);
        if (excess > 0.0f) {
            // A view of 100 and content of 60 with pivot 0 leave an excess of 40 and move the
            // centre by +20: the padded box keeps its low edge and grows only towards the high
            // side. Pivot 0.5 grows both sides alike.
            At(center, axis) -= excess * (At(box->pivot(), axis) - 0.5f);
            At(size, axis) = At(viewSize, axis);
        }
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

void ScrollRect::UpdateBounds() {
    _viewBounds = ViewBounds();
    _contentBounds = ContentBounds();
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        const float lo = At(_contentBounds.min, axis) + At(delta, axis);
        const float hi = At(_contentBounds.max, axis) + At(delta, axis);
        const float maxOffset = At(_viewBounds.max, axis) - hi;
        const float minOffset = At(_viewBounds.min, axis) - lo;
        // A view from 0 to 100 with content from 10 to 150 has a gap of 10 at the low edge, so the
        // offset is -10, the move that closes it. Content is padded to at least the view's size,
        // so gaps do not open at both ends together.
        if (minOffset < -0.001f)
            At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* box = content.Get();
    if (!box) return;
    const Vector2 current = box->anchoredPosition();
    // An axis with scrolling off keeps its coordinate, whatever the caller worked out for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    box->SetAnchoredPosition(position);
    UpdateBounds();
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Box view = ViewBounds();
    const Box box = ContentBounds();
    const float hidden = At(box.size(), axis) - At(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.001f) return At(view.min, axis) > At(box.min, axis) ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(box.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* box = content.Get();
    if (!box) return;
    UpdateBounds();
    const float hidden = At(_contentBounds.size(), axis) - At(_viewBounds.size(), axis);
    // Where the content's low edge must stand: with 200 hidden, a value of 0.25 puts it 50 below
    // the view's low edge. The value is not clamped, so one outside 0 to 1 scrolls past an edge.
    const float contentMin = At(_viewBounds.min, axis) - value * hidden;
    Vector2 position = box->anchoredPosition();
    const float target = At(position, axis) + contentMin - At(_contentBounds.min, axis);
    if (std::fabs(At(position, axis) - target) > 0.01f) {
        At(position, axis) = target;
        box->SetAnchoredPosition(position);
        // Leftover speed would carry the content away from the place just set.
        At(_velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }
Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsScrollActive()) return;
    RectTransform* view = viewRect();
    if (!view) return;
    UpdateBounds();
    _pointerStartLocalCursor = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(),
                                                             _pointerStartLocalCursor);
    // OnDrag works from the two start points rather than from the last frame, so elastic
    // resistance is not applied on top of itself.
    _contentStartPosition = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left || !IsScrollActive()) return;
    RectTransform* view = viewRect();
    Vector2 localCursor;
    if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                           eventData.pressEventCamera(), localCursor))
        return;
    UpdateBounds();
    Vector2 position = _contentStartPosition + (localCursor - _pointerStartLocalCursor);
    // The delta is measured from where the content stands now, because the bounds were taken
    // there.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content at the edge; this lets it out again by the damped
        // amount. In a view of 200, a pull 100 too far has offset -100, and subtracting about -43
        // leaves the content 43 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* box = content.Get();
    if (!box) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime;
    const Vector2 offset = CalculateOffset({});
    if (dt > 0.0f && !_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = box->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring takes over from coasting, and it works with inertia off too.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(_velocity, axis);
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                                elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(_velocity, axis) = speed;
            } else if (inertia) {
                // The power of dt makes the decay independent of frame rate: at 0.135, two steps
                // of half a second keep about 0.37 each, 0.135 together.
                At(_velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(_velocity, axis)) < 1.0f) At(_velocity, axis) = 0.0f;
                At(position, axis) += At(_velocity, axis) * dt;
            } else {
                At(_velocity, axis) = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            const Vector2 clamp = CalculateOffset(position - box->anchoredPosition());
            position += clamp;
            // Pinned at an edge, the view is not moving: keep no speed there.
            if (clamp.x != 0.0f) _velocity.x = 0.0f;
            if (clamp.y != 0.0f) _velocity.y = 0.0f;
        }
        SetContentAnchoredPosition(position);
    }
    if (dt > 0.0f && _dragging && inertia && _hasPrev) {
        // The last frame's speed is blended in, a fifth of the way at a dt of 0.02, so one uneven
        // frame before release does not decide the throw alone.
        const Vector2 newVelocity = (box->anchoredPosition() - _prevPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        box->anchoredPosition() != _prevPosition) {
        const bool first = !_hasPrev;
        // Recorded before the event is raised, so a handler that moves the content is noticed by
        // the next LateUpdate. The first pass only records and raises nothing.
        UpdatePrevData();
        if (!first) onValueChanged.Raise(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* box = content.Get()) _prevPosition = box->anchoredPosition();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrev = true;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
    // Makes the next LateUpdate start a new record, with no event and no speed measured across the
    // disabled time.
    _hasPrev = false;
}

}  // namespace engine
