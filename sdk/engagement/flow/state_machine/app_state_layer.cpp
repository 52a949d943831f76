/*
 * Moves a layer between states in a fixed order: Exit on the leaving state, Load on the arriving
 * one, Unload on the old one, then Enter. Each step is awaited before the next starts, and Tick
 * may run between them, so the two state fields show at every point which states still need
 * ticking.
 */
#include "sdk/engagement/flow/state_machine/app_state_layer.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "sdk/core/logging/logger_factory.h"

namespace bfn::flow {

AppStateLayer::AppStateLayer(std::shared_ptr<AppState> initialState, std::shared_ptr<AppStateConnections> connections,
                             std::string displayName)
    : _initialState(std::move(initialState)),
      _connections(connections ? std::move(connections) : std::make_shared<AppStateConnections>()),
      _displayName(std::move(displayName)) {}

engine::Task<> AppStateLayer::SetState(std::shared_ptr<AppState> state) {
    if (!state) throw std::invalid_argument("A layer cannot change to no state.");
    if (state == _currentState) co_return;
    if (_currentState) {
        // Synchronously, before anything waits: the leaving state can no
        // longer ask for a change.
        Detach();
        co_await _currentState->Exit();
    }
    co_await state->Load();
    // Swapped only once Load has finished; until then CurrentState still gives the old state, and
    // Tick keeps reaching it.
    std::shared_ptr<AppState> old = std::exchange(_currentState, state);
    _previousState = old;
    if (old) co_await old->Unload();
    _previousState.reset();
    Attach(state);
    co_await state->Enter();
}

engine::Task<> AppStateLayer::Exit() {
    if (std::shared_ptr<AppState> current = _currentState) {
        Detach();
        co_await current->Exit();
        co_await current->Unload();
    }
    // Without this reset, a layer left in its initial state would, on its next push, match the
    // equality test in SetState and return without entering.
    _currentState.reset();
    _previousState.reset();
}

void AppStateLayer::Attach(const std::shared_ptr<AppState>& state) {
    // States match by pointer, and a state needs a key even if no transition leaves it; an empty
    // list passes and attaches nothing.
    const auto found = _connections->find(state);
    if (found == _connections->end()) {
        const AppState& named = *state;
        throw std::out_of_range("State " + SimpleTypeName(typeid(named)) + " is not a state of layer " + _displayName +
                                "; add it with Add");
    }
    _transitionListeners.Clear();
    for (const auto& transition : found->second) {
        _transitionListeners.Add(transition->Requested.Add(
            [this](const std::shared_ptr<AppState>& destination) { TransitionRequested.Raise(destination); }));
    }
}

void AppStateLayer::Tick(float deltaTime) {
    // Copies: a tick may start a change that replaces either.
    if (const std::shared_ptr<AppState> previous = _previousState) previous->Tick(deltaTime);
    if (const std::shared_ptr<AppState> current = _currentState) current->Tick(deltaTime);
}

void AppStateLayer::Suspend() {
    if (_currentState) _currentState->Suspend();
}

void AppStateLayer::Resume() {
    if (_currentState) _currentState->Resume();
}

}  // namespace bfn::flow
