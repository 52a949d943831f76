#pragma once

#include <memory>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "sdk/engagement/pavilion/ui/visual_component.h"

namespace bfn::pavilion {

// Owns child components: initialises them, ticks them with itself and
// switches their interactivity together, reporting when all have started
// and when all have finished.
class Container : public VisualComponent, public IInteractive {
public:
    // Filled when UI is authored (see PrecacheUtility) and by AddChild;
    // `interactives` holds only children that are IInteractive.
    std::vector<engine::Ref<VisualComponent>> initialisables;
    std::vector<engine::Ref<VisualComponent>> tickables;
    std::vector<engine::Ref<VisualComponent>> interactives;

    // Its own visual object, then every child not yet initialised, in list
    // order; then interactive at once.
    void Initialize() override;
    // Its own visual object, then the children listed when the tick began.
    void Tick(float deltaTime) override;

    bool IsInteractive() const override { return _isInteractive; }
    void SetInteractive(bool interactive, bool instant = false) override;

    // Takes the child on, initialising it if it is not yet. Its
    // interactivity is left as it is.
    void AddChild(VisualComponent* child);
    void RemoveChild(VisualComponent* child);
    bool ContainsChild(const VisualComponent* child) const;

private:
    // One SetInteractive call counting its children's starts and completions.
    struct InteractiveChange {
        bool interactive = false;
        int started = 0;
        int completed = 0;
        int total = 0;
        // The listeners still on children, taken off when a later call
        // supersedes this one, so a stale change never reports.
        std::vector<engine::Subscription> listeners;
    };

    std::vector<engine::Ref<VisualComponent>> _tickablesBuffer;
    bool _isInteractive = false;
    std::shared_ptr<InteractiveChange> _change;
};

}  // namespace bfn::pavilion
