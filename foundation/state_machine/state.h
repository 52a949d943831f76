#pragma once

#include <memory>

namespace lexiburst {

// Base of the arguments a state receives when it is entered; each state
// defines the context it needs and casts to it.
class StateContext {
public:
    virtual ~StateContext() = default;
};

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter(std::shared_ptr<StateContext> context) = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Exit() = 0;
    virtual void Disable() = 0;
};

}  // namespace lexiburst
