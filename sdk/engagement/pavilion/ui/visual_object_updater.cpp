/*
 * Starts and ticks the components of one element. Awake looks up what is there, settles whether
 * this updater ticks at all, and initialises right away or leaves that to Start. Update then ticks
 * the visual component, or the bare visual object if there is no component.
 */
#include "sdk/engagement/pavilion/ui/visual_object_updater.h"

#include <string>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "sdk/engagement/pavilion/core/logger.h"
#include "sdk/engagement/pavilion/ui/container.h"

namespace bfn::pavilion {

void VisualObjectUpdater::Awake() {
    engine::SceneObject* element = sceneObject();
    // Looked up before anything else, because Initialize falls back on this reference and may be
    // called further down in Awake.
    visualObject = element->GetComponent<pavilion::VisualObject>();
    hasVisualObject = static_cast<bool>(visualObject);
    visualComponent = element->GetComponent<VisualComponent>();
    hasVisualComponent = static_cast<bool>(visualComponent);

    if (!autoInitialize && autoTick) {
        Logger::LogWarning("Disabled 'Auto Tick' on VisualObject <b>" + element->name() +
                               "</b> as 'Auto Initialize' is disabled, but is required to tick the object.",
                           element);
        autoTick = false;
    }
    if (autoInitialize && initializeOn == StartupPhase::Created) Initialize();
    if (autoTick) {
        // Only the outermost owner ticks: a container above this element
        // ticks it already.
        const Container* nearest = element->GetComponentInParent<Container>();
        // A container on this very element does not count as one above it: the updater is then its
        // owner and goes on ticking.
        autoTick = !nearest || nearest->sceneObject() == element;
    }
}

void VisualObjectUpdater::Start() {
    if (autoInitialize && initializeOn == StartupPhase::Started) Initialize();
}

void VisualObjectUpdater::Update() {
    if (!autoTick) return;
    // One or the other, never both: the component passes its tick on to the visual object, which
    // would otherwise advance twice per frame.
    if (VisualComponent* component = visualComponent.Get()) component->Tick(engine::Time::deltaTime);
    else if (pavilion::VisualObject* visual = visualObject.Get()) visual->Tick(engine::Time::deltaTime);
}

void VisualObjectUpdater::Initialize() {
    engine::SceneObject* element = sceneObject();
    if (!element) return;
    // A container takes over completely, so nothing else on the element is initialised from here.
    if (auto* container = element->GetComponent<Container>()) {
        container->Initialize();
        return;
    }
    // They are initialised in the order GetComponents returns them; InitializeOrder is not
    // consulted.
    const std::vector<IInitialisable*> initialisables = element->GetComponents<IInitialisable>();
    if (initialisables.empty()) {
        if (pavilion::VisualObject* visual = visualObject.Get()) {
            visual->Initialize();
        } else {
            Logger::LogWarning("VisualObjectUpdater attempted to call Initialize() on " + element->name() +
                                   ", which has no Pavilion components attached. VisualObjectUpdater can be "
                                   "safely removed from this object.",
                               element);
        }
        return;
    }
    for (IInitialisable* initialisable : initialisables) {
        // What is already initialised is left as it is. Clearing the flag keeps a later Start from
        // coming here again, and does not touch autoTick.
        if (initialisable->IsInitialized()) autoInitialize = false;
        else initialisable->Initialize();
    }
}

}  // namespace bfn::pavilion
