/*
 * Finds the visual object on the component's element and passes initialisation, ticks and sequence
 * plays on to it, doing nothing where there is none.
 */
#include "sdk/engagement/pavilion/ui/visual_component.h"

#include "engine/scene/scene_object.h"
#include "sdk/engagement/pavilion/core/sequence.h"

namespace bfn::pavilion {

bool VisualComponent::IsInitialized() const {
    const auto* visual = visualObject.Get();
    return visual && visual->IsInitialized();
}

void VisualComponent::Initialize() {
    visualObject = sceneObject() ? sceneObject()->GetComponent<pavilion::VisualObject>() : nullptr;
    // Records only what this lookup found. Tick and PlayOn ask the reference itself, because the
    // object can go away later.
    hasVisualObject = static_cast<bool>(visualObject);
    if (hasVisualObject) visualObject->Initialize();
}

void VisualComponent::Tick(float deltaTime) {
    if (auto* visual = visualObject.Get()) visual->Tick(deltaTime);
}

void VisualComponent::PlayOn(Sequence& sequence, bool instant, bool interrupt, bool fireEvents) {
    if (auto* visual = visualObject.Get()) sequence.Play(*visual, instant, interrupt, fireEvents);
}

}  // namespace bfn::pavilion
