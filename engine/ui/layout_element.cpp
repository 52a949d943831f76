#include "engine/ui/layout_element.h"

#include <algorithm>
#include <climits>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool IsLive(const Component* component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) return behaviour->isActiveAndEnabled();
    return component->IsAlive();
}

template <typename Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
    const SceneObject* owner = rect.sceneObject();
    if (!owner) return fallback;
    float value = fallback;
    int best = INT_MIN;
    for (Component* component : owner->components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (!element || !IsLive(component)) continue;
        const int priority = element->layoutPriority();
        if (priority < best) continue;
        const float v = get(*element);
        if (v < 0.0f) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const SceneObject* owner = rect.sceneObject();
    if (!owner) return true;
    for (const auto* element : owner->GetComponents<LayoutElement>())
        if (element->isActiveAndEnabled() && element->ignoreLayout) return true;
    return false;
}

}  // namespace engine
