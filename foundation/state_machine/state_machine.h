#pragma once

#include <memory>

#include "engine/core/event.h"
#include "foundation/state_machine/state.h"

namespace lexiburst {

// Holds one current state at a time and passes the frame and disable calls on
// to it. States are shared so that a state may keep itself alive while it asks
// the machine to move on from inside its own Enter or Tick.
class StateMachine {
public:
    // Exits the current state, then enters the new one. Changing to the state
    // that is already current does nothing; changing to none only exits.
    void ChangeState(std::shared_ptr<IState> newState, std::shared_ptr<StateContext> context = nullptr);
    void Update(float deltaTime);
    void Disable();

    const std::shared_ptr<IState>& CurrentState() const { return _currentState; }

    engine::Event<std::shared_ptr<IState>> OnStateChanged;

private:
    std::shared_ptr<IState> _currentState;
};

}  // namespace lexiburst
