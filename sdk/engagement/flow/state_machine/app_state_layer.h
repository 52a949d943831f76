#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/tasks/task.h"
#include "sdk/engagement/flow/state_machine/app_state.h"
#include "sdk/engagement/flow/state_machine/app_state_transition.h"

namespace bfn::flow {

// Each state of a layer with the transitions that leave it. A state that is
// only ever a destination is a key only when it was added on its own.
using AppStateConnections =
    std::unordered_map<std::shared_ptr<AppState>, std::vector<std::shared_ptr<AppStateTransition>>>;

// A small graph of states, entered at its initial state when pushed on the
// machine. It hears the transitions of its current state only, from just
// before that state's Enter until the next change of the layer starts or the
// layer exits, so triggers of other states fire into nothing.
class AppStateLayer {
public:
    AppStateLayer(std::shared_ptr<AppState> initialState, std::shared_ptr<AppStateConnections> connections,
                  std::string displayName = {});
    AppStateLayer(const AppStateLayer&) = delete;
    AppStateLayer& operator=(const AppStateLayer&) = delete;

    // Only shown, never interpreted.
    const std::string& DisplayName() const { return _displayName; }
    const std::shared_ptr<AppState>& InitialState() const { return _initialState; }
    const AppStateConnections& Connections() const { return *_connections; }
    bool HasState(const std::shared_ptr<AppState>& state) const { return _connections->contains(state); }
    const std::shared_ptr<AppState>& CurrentState() const { return _currentState; }

    // The destination a transition of the current state asked for; none for
    // an exit transition.
    engine::Event<std::shared_ptr<AppState>> TransitionRequested;

    // Called by the machine only. A change to the current state does nothing;
    // a failing step ends the change and keeps what was set before it.
    engine::Task<> SetState(std::shared_ptr<AppState> state);
    engine::Task<> Exit();

    // The state that unloads (during a change), then the current one.
    void Tick(float deltaTime);
    void Suspend();
    void Resume();

private:
    void Attach(const std::shared_ptr<AppState>& state);
    void Detach() { _transitionListeners.Clear(); }

    std::shared_ptr<AppState> _initialState;
    std::shared_ptr<AppStateConnections> _connections;
    std::string _displayName;
    std::shared_ptr<AppState> _currentState;
    std::shared_ptr<AppState> _previousState;
    engine::SubscriptionSet _transitionListeners;
};

}  // namespace bfn::flow
