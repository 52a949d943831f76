#include "engine/ui/layout_rebuilder.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool IsLive(const Component* component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) return behaviour->isActiveAndEnabled();
    return component->IsAlive();
}

// Active objects with a rect transform, parents before children.
void Collect(SceneObject& object, std::vector<SceneObject*>& out) {
    if (!object.activeInHierarchy() || !object.GetComponent<RectTransform>()) return;
    out.push_back(&object);
    for (SceneObject* child : object.children()) Collect(*child, out);
}

void CalculateInputs(const std::vector<SceneObject*>& objects, int axis) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        for (Component* component : (*it)->components())
            if (auto* element = dynamic_cast<ILayoutElement*>(component); element && IsLive(component)) {
                if (axis == 0)
                    element->CalculateLayoutInputHorizontal();
                else
                    element->CalculateLayoutInputVertical();
            }
}

void SetLayouts(const std::vector<SceneObject*>& objects, int axis) {
    for (SceneObject* object : objects)
        for (LayoutGroup* group : object->GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) {
                if (axis == 0)
                    group->SetLayoutHorizontal();
                else
                    group->SetLayoutVertical();
            }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->sceneObject()) return;
    std::vector<SceneObject*> objects;
    Collect(*rect->sceneObject(), objects);
    if (objects.empty()) return;
    // Heights may depend on widths (wrapped text), so width goes first.
    CalculateInputs(objects, 0);
    SetLayouts(objects, 0);
    CalculateInputs(objects, 1);
    SetLayouts(objects, 1);
}

}  // namespace engine
