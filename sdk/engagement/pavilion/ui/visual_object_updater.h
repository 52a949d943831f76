#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "sdk/engagement/pavilion/core/visual_object.h"
#include "sdk/engagement/pavilion/ui/visual_component.h"

namespace bfn::pavilion {

enum class StartupPhase : std::int32_t {
    Created = 0,  // when the element is created
    Started = 1,  // just before the element's first frame
};

// Lets an element's Pavilion components (or its bare visual object) run
// without code: it initialises them and ticks them by the frame's scaled
// delta. An element inside another container is ticked by that container,
// so its updater only initialises it.
//
// The settings are read when the element is created: set them while it is
// built (a template builds its object inactive).
class VisualObjectUpdater : public engine::Behaviour {
public:
    bool autoInitialize = true;
    StartupPhase initializeOn = StartupPhase::Created;
    bool autoTick = true;

    // The element's container if it has one; otherwise each of its
    // initialisables not yet initialised, or else its bare visual object.
    void Initialize();

    void Awake() override;
    void Start() override;
    void Update() override;

    bool HasVisualObject() const { return hasVisualObject; }
    bool HasVisualComponent() const { return hasVisualComponent; }

private:
    engine::Ref<pavilion::VisualObject> visualObject;
    bool hasVisualObject = false;
    engine::Ref<VisualComponent> visualComponent;
    bool hasVisualComponent = false;
};

// Marks an element whose visual object the debug window shows; nothing at
// run time reads it.
class VisualObjectDebugger : public engine::Behaviour {};

}  // namespace bfn::pavilion
