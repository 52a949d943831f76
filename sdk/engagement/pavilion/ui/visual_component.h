#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "sdk/engagement/pavilion/core/visual_object.h"
#include "sdk/engagement/pavilion/ui/interfaces.h"

namespace bfn::pavilion {

class Sequence;

// A component that gives the visual object of its element a meaning: it
// plays its named sequences on it when its state changes. Initialised once
// and ticked every frame by its one owner (its container or an updater).
class VisualComponent : public engine::Behaviour, public IInitialisable, public ITickable {
public:
    int InitializeOrder() const override { return 0; }
    // A visual object was found and is initialised.
    bool IsInitialized() const override;
    // Finds the element's visual object and initialises it.
    void Initialize() override;
    // Ticks the visual object.
    void Tick(float deltaTime) override;

    // None before Initialize, or on an element without one.
    pavilion::VisualObject* GetVisualObject() const { return visualObject.Get(); }

protected:
    // Plays on the element's visual object; nothing without one.
    void PlayOn(Sequence& sequence, bool instant, bool interrupt = true, bool fireEvents = true);

    engine::Ref<pavilion::VisualObject> visualObject;
    bool hasVisualObject = false;
};

}  // namespace bfn::pavilion
