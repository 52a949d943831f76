/*
 * Answers what size an object asks for from the layout sources among its components.
 * LayoutSourceOf finds a component's ILayoutElement side, Property chooses among the values of the
 * live ones by priority, and the LayoutUtility functions ask Property for one size along one axis.
 * Nothing is cached, so each call walks the components again.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>
#include <climits>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// A behaviour also has to be active and enabled to count; other components need only be alive.
bool IsLive(const Component* component) {
    if (component->IsKind(kinds::kBehaviour)) return static_cast<const Behaviour*>(component)->isActiveAndEnabled();
    return component->IsAlive();
}

// The highest priority with a value wins, and equal priorities take the larger value. With 200 at
// priority 0 and 50 and 80 at priority 1, the result is 80.
template <typename Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
    const SceneObject* owner = rect.sceneObject();
    if (!owner) return fallback;
    float value = fallback;
    int best = INT_MIN;
    owner->ForEachComponent([&](const Component* component) {
        const ILayoutElement* element = LayoutSourceOf(component);
        if (!element || !IsLive(component)) return;
        const int priority = element->layoutPriority();
        if (priority < best) return;
        const float v = get(*element);
        // A negative value means the element has no say. It is skipped before best changes, so it
        // cannot shut out lower priorities.
        if (v < 0.0f) return;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    });
    return value;
}

}  // namespace

// The kind must match the real type, as static_cast checks nothing. The cast goes through the
// concrete class because that is what leads from Component to ILayoutElement. Without the
// kLayoutSource kind, a component is not found even if it implements the interface.
ILayoutElement* LayoutSourceOf(Component* component) {
    if (!component || !component->IsKind(kinds::kLayoutSource)) return nullptr;
    if (component->IsKind(kinds::kText)) return static_cast<Text*>(component);
    if (component->IsKind(kinds::kImage)) return static_cast<Image*>(component);
    if (component->IsKind(kinds::kLayoutGroup)) return static_cast<LayoutGroup*>(component);
    if (component->IsKind(kinds::kLayoutElement)) return static_cast<LayoutElement*>(component);
    return dynamic_cast<ILayoutElement*>(component);  // an element of another type
}

// The lookup changes nothing in the component, and the result is const again.
const ILayoutElement* LayoutSourceOf(const Component* component) {
    return LayoutSourceOf(const_cast<Component*>(component));
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // A minimum of 120 with a preferred size of 80 gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

// One active element that asks for it is enough. A rect without an owner takes no part in layout
// either.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const SceneObject* owner = rect.sceneObject();
    if (!owner) return true;
    for (const auto* element : owner->GetComponents<LayoutElement>())
        if (element->isActiveAndEnabled() && element->ignoreLayout) return true;
    return false;
}

}  // namespace engine
