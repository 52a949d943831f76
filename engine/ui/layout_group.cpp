/*
 * Works out how much room a row or column of rectangles wants, then places the rectangles in the
 * room it gets. For an axis, CalcAlongAxis folds the children's sizes into min, preferred and
 * flexible totals, which also serve as the group's own layout sizes, so groups can nest.
 * SetChildrenAlongAxis divides the real rectangle using those totals, so the calculation for an
 * axis has to run before the placement on it. A group also stays in one shared registry for its
 * lifetime, which the canvas layout pass walks.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
float Component2(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetComponent(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

namespace {
// Never freed, so a group destroyed with the last scene at exit still finds it.
std::vector<LayoutGroup*>& Registry() {
    static auto* groups = new std::vector<LayoutGroup*>;
    return *groups;
}
}  // namespace

LayoutGroup::LayoutGroup() { Registry().push_back(this); }

// The copy registers itself just as a new group does. It leaves out _laidOutKey and _settled,
// which keep their defaults, so the next canvas pass treats the copy as not yet laid out.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), ILayoutElement(other), padding(other.padding), childAlignment(other.childAlignment) {
    for (int axis = 0; axis < 2; ++axis) {
        _totalMin[axis] = other._totalMin[axis];
        _totalPreferred[axis] = other._totalPreferred[axis];
        _totalFlexible[axis] = other._totalFlexible[axis];
    }
    Registry().push_back(this);
}

// The registry holds raw pointers, so a group has to leave it here or the next pass would read a
// destroyed object. Erasing keeps the creation order of the rest.
LayoutGroup::~LayoutGroup() { std::erase(Registry(), this); }

const std::vector<LayoutGroup*>& LayoutGroup::allGroups() { return Registry(); }

// The rebuilder compares these numbers by position with the last run's. A setting that affects
// layout but is not appended could change without the settled group being laid out again.
void LayoutGroup::AppendSettings(std::vector<float>& key) const {
    key.insert(key.end(), {static_cast<float>(padding.left), static_cast<float>(padding.right),
                           static_cast<float>(padding.top), static_cast<float>(padding.bottom),
                           static_cast<float>(childAlignment)});
}

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& key) const {
    LayoutGroup::AppendSettings(key);
    key.insert(key.end(), {spacing, childForceExpandWidth ? 1.0f : 0.0f, childForceExpandHeight ? 1.0f : 0.0f,
                           childControlWidth ? 1.0f : 0.0f, childControlHeight ? 1.0f : 0.0f,
                           _vertical ? 1.0f : 0.0f});
}

RectTransform* LayoutGroup::rectTransform() const {
    return sceneObject() ? sceneObject()->GetComponent<RectTransform>() : nullptr;
}

// Keeps the order of the object's children, which becomes the order along the row or column. The
// rebuilder's AppendKey filters children by the same tests, so the two have to change together.
std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> found;
    if (!sceneObject()) return found;
    for (SceneObject* child : sceneObject()->children()) {
        if (!child->activeInHierarchy()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(*rt)) found.push_back(rt);
    }
    return found;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

// Reads the anchor as a cell of a 3 by 3 grid, row by row, and gives 0, 0.5 or 1. The value 5 is
// column 2 and row 1, so 1.0 horizontally and 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// With width 100, padding 10 on both sides and 40 required, the surplus is 100 - 60 = 40; centred,
// the start is 10 + 20 = 30. When the children need more than there is, the surplus is negative
// and the start moves back by the same share.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rt ? Component2(rt->rect().size(), axis) : 0.0f;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Keeps the child's size and changes its position on this axis alone. Positions count from the
// top-left corner to the pivot, and y grows upwards, hence the negative vertical case: pos 10,
// size 40 and pivot 0.5 give x = 30 or y = -30.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 position = child.anchoredPosition();
    const float size = Component2(child.sizeDelta(), axis);
    const float pivot = Component2(child.pivot(), axis);
    SetComponent(position, axis, axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot));
    child.SetAnchoredPosition(position);
    RectTransform::reapplyDrivenProperties.Raise(&child);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 delta = child.sizeDelta();
    SetComponent(delta, axis, size);
    // With both anchors at one point, the size delta is the full size of the child.
    child.SetSizeDelta(delta);
    Vector2 position = child.anchoredPosition();
    const float pivot = Component2(child.pivot(), axis);
    SetComponent(position, axis, axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot));
    child.SetAnchoredPosition(position);
    RectTransform::reapplyDrivenProperties.Raise(&child);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = Component2(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion lifts a flexible size of 0 to 1, so the child gets a share of the surplus;
    // a size of 3 stays 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line of children: height for a row, width for a column.
    // There the largest child decides the total; along the line the sizes add up.
    const bool alongOtherAxis = _vertical ^ (axis == 1);
    const auto children = rectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*children[i], axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // The gap comes before each child but the first. Three children of 20 with spacing 5
            // and combined padding 10 total 80.
            const float gap = i > 0 ? spacing : 0.0f;
            totalMin += min + gap;
            totalPreferred += preferred + gap;
            totalFlexible += flexible;
        }
    }
    // Keeps preferred at or above min, so the division in SetChildrenAlongAxis never has a
    // negative divisor.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const RectTransform* own = rectTransform();
    if (!own) return;
    const float size = Component2(own->rect().size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = _vertical ^ (axis == 1);
    const auto children = rectChildren();

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // The inner max keeps the upper bound from falling below min, which std::clamp
            // requires. With size 100, inner size 80, min 20 and preferred 50, a child without
            // flexible size gets 50 and a flexible one gets 80.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned inside its cell: a 50 wide child in
                // a cell of 80, centred, moves 15.
                const float offsetInCell = (required - Component2(child->sizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - _totalPreferred[axis];
    if (surplus > 0.0f) {
        // With no flexible child, the whole line shifts by the alignment. GetStartOffset adds
        // padding itself, so it is taken out of the total first. Otherwise the surplus is split
        // per flexible unit: 60 over a total of 3 gives 20 each.
        if (_totalFlexible[axis] == 0.0f)
            pos = GetStartOffset(axis, _totalPreferred[axis] -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            itemFlexibleMultiplier = surplus / _totalFlexible[axis];
    }
    float minMaxLerp = 0.0f;
    // Between min and preferred, all children grow by the same fraction: totals of 60 and 100 in a
    // size of 80 give 0.5, so a child of 10 to 30 gets 20. Below the total min the fraction stays
    // 0 and the line overflows. Equal totals skip the division by zero.
    if (_totalMin[axis] != _totalPreferred[axis])
        minMaxLerp = std::clamp((size - _totalMin[axis]) / (_totalPreferred[axis] - _totalMin[axis]), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - Component2(child->sizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the computed slot, not the child's own size, so an uncontrolled child
        // smaller than its slot leaves the rest empty.
        pos += childSize + spacing;
    }
}

}  // namespace engine
