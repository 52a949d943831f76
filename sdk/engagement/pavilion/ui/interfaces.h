#pragma once

#include "engine/core/event.h"

namespace bfn::pavilion {

// What containers and updaters initialise. InitializeOrder is offered to
// tools; this system initialises in list and component order.
class IInitialisable {
public:
    virtual ~IInitialisable() = default;
    virtual int InitializeOrder() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

// Ticked once a frame by its one owner, by the frame's scaled delta (seconds).
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick(float deltaTime) = 0;
};

class IClickable {
public:
    virtual ~IClickable() = default;
    engine::Event<IClickable*> Clicked;
    virtual void Click() = 0;
};

// Something whose interactivity changes visibly: start and complete carry the
// interactivity being applied.
class IInteractive {
public:
    virtual ~IInteractive() = default;
    engine::Event<IInteractive*, bool> SetInteractiveStart;
    engine::Event<IInteractive*, bool> SetInteractiveComplete;
    virtual bool IsInteractive() const = 0;
    virtual void SetInteractive(bool interactive, bool instant = false) = 0;
};

class IToggleable {
public:
    virtual ~IToggleable() = default;
    engine::Event<IToggleable*, bool> Toggled;
    virtual bool IsOn() const = 0;
    virtual void SetToggle(bool state, bool instant = false, bool interrupt = true, bool fireEvents = true) = 0;
};

}  // namespace bfn::pavilion
