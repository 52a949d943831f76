/*
 * Works out rectangles on demand: size comes from walking up the parents through rect(), and no
 * result is cached. Position lives in the transform's local position, from which
 * anchoredPosition() subtracts the anchor reference and to which PlaceAt() adds it back. Because
 * that reference moves with anchors, pivot and parent size, setters that alter those go through
 * ChangeLayout(), which reads the anchored positions before the change and writes them back after
 * it.
 */
#include "engine/ui/rect_transform.h"

#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

const bool kReset = ResetRegistry::Register([] { RectTransform::reapplyDrivenProperties.Clear(); });

Rect ParentRectOf(const RectTransform& rt) {
    const RectTransform* parent = rt.parentRect();
    return parent ? parent->rect() : Rect{};
}

// Walks depth first and pairs each rectangle with its anchored position as it is now. The
// positions are stored as values because after the layout change they could no longer be read back
// from the local positions.
void CollectDescendants(const SceneObject& object, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (SceneObject* child : object.children()) {
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;  // a plain transform cuts the chain: what lies below does not depend on us
        out.emplace_back(rt, rt->anchoredPosition());
        CollectDescendants(*child, out);
    }
}

}  // namespace

Event<RectTransform*> RectTransform::reapplyDrivenProperties;

RectTransform* RectTransform::parentRect() const {
    const SceneObject* owner = sceneObject();
    return owner && owner->parent() ? owner->parent()->GetComponent<RectTransform>() : nullptr;
}

// The reference is the point between the two anchors picked by the pivot. For a parent with x -100
// and width 200, anchors 0 to 1 and pivot 0.25 give the fraction 0.25 and a reference x of -50.
Vector2 RectTransform::AnchorReference(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) const {
    const Rect parent = ParentRectOf(*this);
    const Vector2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                         anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Vector2 RectTransform::anchoredPosition() const {
    (void)kReset;
    if (!sceneObject()) return {};
    const Vector3 local = sceneObject()->transform().localPosition;
    const Vector2 ref = AnchorReference(_anchorMin, _anchorMax, _pivot);
    return {local.x - ref.x, local.y - ref.y};
}

// Inverse of anchoredPosition(). It leaves local z alone, so depth set on the transform survives a
// layout change.
void RectTransform::PlaceAt(Vector2 anchoredPosition) {
    if (!sceneObject()) return;
    const Vector2 ref = AnchorReference(_anchorMin, _anchorMax, _pivot);
    Vector3& local = sceneObject()->transform().localPosition;
    local.x = ref.x + anchoredPosition.x;
    local.y = ref.y + anchoredPosition.y;
}

void RectTransform::SetAnchoredPosition(Vector2 value) { PlaceAt(value); }

// Everything must be read before change() runs, since anchoredPosition() uses the members that
// change() overwrites. Descendants are included because a new size here moves their anchor points
// too.
template <typename Change>
void RectTransform::ChangeLayout(Change change) {
    const Vector2 own = anchoredPosition();
    std::vector<std::pair<RectTransform*, Vector2>> below;
    if (sceneObject()) CollectDescendants(*sceneObject(), below);
    change();
    PlaceAt(own);
    // A child's anchor point depends on the size and pivot of its parent only,
    // never on where the parent is, so the order of these does not matter.
    for (auto& [rt, position] : below) rt->PlaceAt(position);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == _anchorMin) return;
    ChangeLayout([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == _anchorMax) return;
    ChangeLayout([&] { _anchorMax = value; });
}

// Sets both anchors in a single ChangeLayout(), so the descendants are walked once instead of
// twice.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    ChangeLayout([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == _pivot) return;
    ChangeLayout([&] { _pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == _sizeDelta) return;
    ChangeLayout([&] { _sizeDelta = value; });
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 ap = anchoredPosition();
    return {ap.x - _sizeDelta.x * _pivot.x, ap.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 ap = anchoredPosition();
    return {ap.x + _sizeDelta.x * (1.0f - _pivot.x), ap.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

// Moves the lower-left edges and leaves the upper-right ones in place. With size delta 100, pivot
// 0.5 and position 0 the offset is -50; asking for -30 gives a shift of 20, a size delta of 80 and
// a position of 10, so the upper offset stays at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 shift = value - offsetMin();
    const Vector2 ap = anchoredPosition();
    SetSizeDelta(_sizeDelta - shift);
    SetAnchoredPosition({ap.x + shift.x * (1.0f - _pivot.x), ap.y + shift.y * (1.0f - _pivot.y)});
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    const Vector2 ap = anchoredPosition();
    SetSizeDelta(_sizeDelta + shift);
    SetAnchoredPosition({ap.x + shift.x * _pivot.x, ap.y + shift.y * _pivot.y});
}

// Solves the size formula of rect() for the size delta. With a parent 400 wide and anchors 0 to
// 0.5, a width of 150 needs a delta of 150 - 200 = -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRectOf(*this);
    Vector2 delta = _sizeDelta;
    if (axis == Axis::Horizontal)
        delta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else
        delta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(delta);
}

// The pivot is the origin, so a width of 200 with pivot 0.25 spans x -50 to 150. When the anchors
// coincide on an axis, the size delta alone is the size there.
Rect RectTransform::rect() const {
    const Rect parent = ParentRectOf(*this);
    const float width = parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    const float height = parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * width, -_pivot.y * height, width, height};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    if (!sceneObject()) return corners;
    const Transform& t = sceneObject()->transform();
    for (auto& c : corners) c = t.TransformPoint(c);
    return corners;
}

SceneObject* CreateUIObject(std::string name, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(std::move(name), parent);
    // The zero is set explicitly because it puts the pivot on the anchor point, which need not be
    // the parent's origin.
    object->AddComponent<RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

SceneObject* CreateUIObject(std::string name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 offsetMin, Vector2 offsetMax) {
    SceneObject* object = CreateUIObject(std::move(name), parent);
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    // Each offset setter keeps the opposite edge, so the two calls together fully replace the
    // default size delta.
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return object;
}

}  // namespace engine
