/*
 * Collects states and their transitions in a map keyed by state, then hands that map to a new
 * layer. A key with an empty list is a state that nothing leaves.
 */
#include "sdk/engagement/flow/state_machine/app_state_layer_builder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bfn::flow {

namespace {

void RequireState(const std::shared_ptr<AppState>& state) {
    if (!state) throw std::invalid_argument("A layer's states cannot be none.");
}

}  // namespace

AppStateLayerBuilder::AppStateLayerBuilder(std::shared_ptr<AppState> initialState, std::string displayName)
    : _initialState(std::move(initialState)), _displayName(std::move(displayName)) {
    // Tests the member, because the parameter has already been moved from.
    RequireState(_initialState);
    (*_connections)[_initialState];
}

AppStateLayerBuilder AppStateLayerBuilder::New(std::shared_ptr<AppState> initialState, std::string displayName) {
    return AppStateLayerBuilder(std::move(initialState), std::move(displayName));
}

AppStateLayerBuilder& AppStateLayerBuilder::Connect(const std::shared_ptr<AppState>& origin,
                                                    std::shared_ptr<AppState> destination,
                                                    std::shared_ptr<AppStateTrigger> trigger) {
    RequireState(origin);
    // A null destination would otherwise be stored as an exit transition. Both tests run before
    // the map is indexed, as indexing adds the origin as a key.
    RequireState(destination);
    (*_connections)[origin].push_back(std::make_shared<AppStateTransition>(std::move(destination), std::move(trigger)));
    return *this;
}

AppStateLayerBuilder& AppStateLayerBuilder::Connect(const std::shared_ptr<AppState>& origin,
                                                    const AppStateLayer& destination,
                                                    std::shared_ptr<AppStateTrigger> trigger) {
    return Connect(origin, destination.InitialState(), std::move(trigger));
}

AppStateLayerBuilder& AppStateLayerBuilder::Exit(const std::shared_ptr<AppState>& origin,
                                                 std::shared_ptr<AppStateTrigger> trigger) {
    RequireState(origin);
    (*_connections)[origin].push_back(std::make_shared<AppStateTransition>(nullptr, std::move(trigger)));
    return *this;
}

AppStateLayerBuilder& AppStateLayerBuilder::Add(const std::shared_ptr<AppState>& state) {
    RequireState(state);
    (*_connections)[state];
    return *this;
}

std::shared_ptr<AppStateLayer> AppStateLayerBuilder::Build() {
    for (auto& [state, transitions] : *_connections) {
        // Connecting to a, exiting, then connecting to b gives exit, a, b. This is the order in
        // which the layer attaches and the machine's search walks them.
        std::stable_sort(transitions.begin(), transitions.end(), [](const auto& a, const auto& b) {
            return a->IsExit() && !b->IsExit();
        });
    }
    // The map stays shared: a Connect after Build still reaches the layer, but a state already
    // entered hears the new transition only when it is next entered.
    return std::make_shared<AppStateLayer>(_initialState, _connections, _displayName);
}

}  // namespace bfn::flow
