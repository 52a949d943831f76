#include "foundation/state_machine/state_machine.h"

#include <utility>

namespace lexiburst {

void StateMachine::ChangeState(std::shared_ptr<IState> newState,
                               std::shared_ptr<StateContext> context) {
    if (newState == _currentState) return;
    if (auto previous = _currentState) previous->Exit();
    _currentState = std::move(newState);
    if (!_currentState) return;
    // Enter may itself change state; the event names whichever state is
    // current once Enter has returned.
    auto entered = _currentState;
    entered->Enter(std::move(context));
    if (auto current = _currentState) OnStateChanged.Raise(current);
}

void StateMachine::Update(float deltaTime) {
    if (auto current = _currentState) current->Tick(deltaTime);
}

void StateMachine::Disable() {
    if (auto current = _currentState) current->Disable();
}

}  // namespace lexiburst
