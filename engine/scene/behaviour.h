#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

// A component the frame loop drives. Hooks run in the frame order the engine
// documents (engine/core/engine.h); an exception from any hook is logged and
// the frame goes on.
class Behaviour : public Component {
public:
    Behaviour() = default;
    // Out of line, so the virtual table and the empty hooks are made once, in
    // behaviour.cpp, rather than in every file that defines a behaviour.
    ~Behaviour() override;
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait. Routines stop when this
    // behaviour is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Handlers that should be heard only while this behaviour is enabled:
    // add them in OnEnable; they are removed right after OnDisable (which
    // also runs before a destroy).
    SubscriptionSet& subscriptions() { return _subscriptions; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // A copy keeps the enabled flag; its own life, from Awake on, is yet to come.
    Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled) {}

private:
    friend class World;
    bool _enabled = true;
    SubscriptionSet _subscriptions;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyHooksRun = false;
    std::size_t _worldIndex = static_cast<std::size_t>(-1);  // in the frame loop's list
    std::uint64_t _creation = 0;  // its place in creation order, for the per-hook lists
    bool _loopActive = false;     // active and enabled, as the frame loop last saw it
    std::uint8_t _inLoops = 0;    // the per-hook lists it is in (frame_hooks bits)
};

}  // namespace engine
