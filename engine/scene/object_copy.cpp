#include "engine/scene/object_copy.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

void CopyInto(const SceneObject& original, SceneObject& copy) {
    copy.layer = original.layer;
    copy.tag = original.tag;
    copy.transform().localPosition = original.transform().localPosition;
    copy.transform().SetLocalEulerAngles(original.transform().localEulerAngles());
    copy.transform().localScale = original.transform().localScale;
    for (const Component* component : original.components()) {
        if (!copy.AddExistingComponent(component->CloneFields()))
            Log::Warning("[SceneObject] A component of " + original.name() + " cannot be copied and was left out");
    }
    for (const SceneObject* child : original.children()) {
        SceneObject* childCopy = SceneObject::Create(child->name(), &copy);
        CopyInto(*child, *childCopy);
        childCopy->SetActive(child->activeSelf());
    }
}

}  // namespace

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
    if (!original.IsAlive()) return nullptr;
    SceneObject* copy = SceneObject::Create(original.name() + " (Clone)", parent);
    // Built switched off, so no hook runs before the whole copy is in place.
    copy->SetActive(false);
    CopyInto(original, *copy);
    const Transform& from = original.transform();
    if (!parent) {
        copy->transform().localPosition = from.position();
        copy->transform().SetRotation(from.rotation());
        copy->transform().localScale = from.lossyScale();
    } else if (worldPositionStays) {
        copy->transform().SetPosition(from.position());
    }
    copy->SetActive(original.activeSelf());
    return copy;
}

}  // namespace engine
