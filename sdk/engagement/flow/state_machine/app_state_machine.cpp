/*
 * Carries a request from a layer's event to a change of the stack. The listener stores the
 * destination in _pendingDestination, Tick hands it to SetState, and SetState changes the state in
 * the top layer, pops down to a lower one or pushes another. _layers holds what is registered and
 * _activeLayers what is pushed, with the current layer at the back. Steps passed to Run become
 * _process, which IsTransitionInProgress tests.
 */
#include "sdk/engagement/flow/state_machine/app_state_machine.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <stdexcept>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "sdk/core/logging/logger_factory.h"

namespace bfn::flow {

AppStateMachine::AppStateMachine() : _logger(LoggerFactory::Default()->GetLogger<AppStateMachine>()) {}

AppStateMachine::~AppStateMachine() = default;

void AppStateMachine::AddLayers(std::initializer_list<std::shared_ptr<AppStateLayer>> layers) {
    // Given menu and then game, the list gets game, menu, so Start pushes game if nothing was
    // registered earlier. A second call appends behind the first.
    for (auto it = std::rbegin(layers); it != std::rend(layers); ++it) _layers.push_back(*it);
}

engine::Task<> AppStateMachine::AddAndPushLayer(std::shared_ptr<AppStateLayer> layer) {
    if (std::find(_layers.begin(), _layers.end(), layer) == _layers.end()) _layers.push_back(layer);
    co_await PushLayer(layer);
}

engine::Task<> AppStateMachine::Start() {
    if (_layers.empty()) {
        if (const ILogHandler* error = _logger->Error()) error->Log("No layers were added to the state machine.");
        co_return;
    }
    co_await PushLayer(_layers.front());
}

void AppStateMachine::Tick(float deltaTime) {
    // A copy of the stack, reused from frame to frame: pushes and pops made
    // while ticking leave the iteration alone.
    _tickLayers.clear();
    _tickLayers.insert(_tickLayers.end(), _activeLayers.begin(), _activeLayers.end());
    // Runs from the bottom of the stack up, suspended layers included. A request raised during
    // these ticks is taken up just below, in the same frame.
    for (const auto& layer : _tickLayers) layer->Tick(deltaTime);
    if (_pendingDestination) SetState(_pendingDestination).Forget();
}

engine::Task<> AppStateMachine::Run(engine::Task<> step) {
    // A later call replaces the handle, so _process speaks for the step given last.
    _process = step;
    co_await step;
}

engine::Task<> AppStateMachine::SetState(std::shared_ptr<AppState> state) {
    // The parameter is a copy, so clearing the field that Tick passed in does not lose the state.
    // A direct call also drops a request still waiting.
    _pendingDestination.reset();
    // Compared by pointer and tested first, since the sentinel belongs to no layer and the lookups
    // below would not find it.
    if (state == Exit) {
        co_await Run(PopLayer());
        co_return;
    }
    const std::shared_ptr<AppStateLayer> layer = FindLayer(_layers, state);
    // The null test matters: with an empty stack and an unregistered state, both sides would be
    // null and compare equal.
    if (layer && layer == CurrentLayer()) {
        co_await Run(layer->SetState(state));
        co_return;
    }
    // With a, b, c on the stack and a state of a, this pops c, then b, then changes a. It also
    // serves an active layer that is not registered, such as one given straight to PushLayer; when
    // that is the current layer, nothing is popped.
    if (const std::shared_ptr<AppStateLayer> lower = FindLayer(_activeLayers, state)) {
        // Pops down to it; should it leave the stack meanwhile, the change is off.
        while (IsSuspendedLayer(lower) && CurrentLayer() != lower) co_await Run(PopLayer());
        if (CurrentLayer() == lower) co_await Run(lower->SetState(state));
        co_return;
    }
    if (!layer) {
        // Refused before anything changes: the current state stays entered.
        const AppState& named = *state;
        throw std::invalid_argument("State " + SimpleTypeName(typeid(named)) +
                                    " is in no layer of the state machine; add it to its layer with Add");
    }
    co_await Run(PushLayer(layer));
}

engine::Task<> AppStateMachine::PushLayer(std::shared_ptr<AppStateLayer> layer) {
    if (!layer) throw std::invalid_argument("Cannot push no layer.");
    // Must come before the push, after which CurrentLayer would be the new layer.
    if (const std::shared_ptr<AppStateLayer> current = CurrentLayer()) current->Suspend();
    // On the stack before SetState runs, or SetState would see a registered layer that is not
    // current and push it again. Listening starts first too, so a request made while the initial
    // state enters is kept.
    _activeLayers.push_back(layer);
    Listen(layer);
    co_await SetState(layer->InitialState());
}

engine::Task<> AppStateMachine::PopLayer() {
    if (const std::shared_ptr<AppStateLayer> top = CurrentLayer()) {
        // At once: the leaving layer's requests no longer reach the machine.
        StopListening(*top);
        co_await Run(top->Exit());
        // Looked up again because the stack may have changed during the wait. The search runs from
        // the top to take the latest push, and next(found).base() is the forward iterator to the
        // same element: in a, b with b found, base() alone would be the end.
        const auto found = std::find(_activeLayers.rbegin(), _activeLayers.rend(), top);
        if (found != _activeLayers.rend()) _activeLayers.erase(std::next(found).base());
    }
    if (const std::shared_ptr<AppStateLayer> below = CurrentLayer()) {
        below->Resume();
        co_return;
    }
    co_await Start();
}

engine::Task<> AppStateMachine::RemoveLayer(std::shared_ptr<AppStateLayer> layer) {
    // Unregistered before the pop: if the pop empties the stack, Start must not pick this layer
    // again.
    std::erase(_layers, layer);
    if (layer && layer == CurrentLayer()) co_await PopLayer();
}

engine::Task<bool> AppStateMachine::NavigateTo(std::shared_ptr<AppState> destination) {
    if (!FindLayer(_layers, destination)) {
        if (const ILogHandler* error = _logger->Error())
            error->Log("Failed to set state. This state was not found in any layer.");
        co_return false;
    }
    // Ends quietly, unlike an unknown or null destination, which is logged above.
    if (!IsReachable(destination)) co_return false;
    // The route a breadth-first search leaves is the destination alone: one
    // change, by the same rules as SetState.
    co_await SetState(destination);
    co_return true;
}

bool AppStateMachine::IsReachable(const std::shared_ptr<AppState>& destination) const {
    const std::shared_ptr<AppState> start = CurrentState();
    if (!start) return false;
    // States are marked when queued, so each enters the queue at most once and cycles in the graph
    // come to an end.
    std::unordered_set<AppState*> visited{start.get()};
    std::deque<std::shared_ptr<AppState>> queue{start};
    while (!queue.empty()) {
        const std::shared_ptr<AppState> state = queue.front();
        queue.pop_front();
        // The current state counts as reachable from itself; the change that follows then does
        // nothing.
        if (state == destination) return true;
        const std::shared_ptr<AppStateLayer> layer = FindLayer(_layers, state);
        if (!layer) continue;
        // An exit leads to the current state of the layer right below this
        // one; from the bottom layer, or from a layer not active, nowhere.
        std::shared_ptr<AppState> belowCurrent;
        const auto active = std::find(_activeLayers.begin(), _activeLayers.end(), layer);
        if (active != _activeLayers.end() && active != _activeLayers.begin()) belowCurrent = (*std::prev(active))->CurrentState();
        // The lookup cannot miss, as FindLayer chose this layer because the same map holds the
        // state.
        for (const auto& transition : layer->Connections().at(state)) {
            const std::shared_ptr<AppState> next = transition->IsExit() ? belowCurrent : transition->Destination();
            if (next && visited.insert(next.get()).second) queue.push_back(next);
        }
    }
    return false;
}

std::shared_ptr<AppStateLayer> AppStateMachine::CurrentLayer() const {
    return _activeLayers.empty() ? nullptr : _activeLayers.back();
}

std::shared_ptr<AppState> AppStateMachine::CurrentState() const {
    const std::shared_ptr<AppStateLayer> layer = CurrentLayer();
    return layer ? layer->CurrentState() : nullptr;
}

bool AppStateMachine::IsSuspendedLayer(const std::shared_ptr<AppStateLayer>& layer) const {
    return std::find(_activeLayers.begin(), _activeLayers.end(), layer) != _activeLayers.end();
}

std::shared_ptr<AppStateLayer> AppStateMachine::FindLayer(const std::vector<std::shared_ptr<AppStateLayer>>& layers,
                                                          const std::shared_ptr<AppState>& state) {
    if (!state) return nullptr;
    // The first match wins, so a state held by two layers belongs to the one earlier in the given
    // list.
    for (const auto& layer : layers)
        if (layer->HasState(state)) return layer;
    return nullptr;
}

void AppStateMachine::Listen(const std::shared_ptr<AppStateLayer>& layer) {
    Listener listener{layer.get(), {}};
    listener.subscription = layer->TransitionRequested.Add([this](const std::shared_ptr<AppState>& destination) {
        // An exit request arrives as null and is stored as the sentinel, which leaves a null field
        // free to mean that no request is waiting.
        _pendingDestination = destination ? destination : Exit;
    });
    _listeners.push_back(std::move(listener));
}

void AppStateMachine::StopListening(const AppStateLayer& layer) {
    // The latest push of the layer goes first, as it is popped first.
    const auto found = std::find_if(_listeners.rbegin(), _listeners.rend(),
                                    [&](const Listener& listener) { return listener.layer == &layer; });
    if (found != _listeners.rend()) _listeners.erase(std::next(found).base());
}

}  // namespace bfn::flow
