#pragma once

#include <memory>
#include <string>

#include "sdk/engagement/flow/state_machine/app_state.h"
#include "sdk/engagement/flow/state_machine/app_state_layer.h"
#include "sdk/engagement/flow/state_machine/app_state_transition.h"

namespace bfn::flow {

class IAppStateLayerBuilder {
public:
    virtual ~IAppStateLayerBuilder() = default;
    virtual const std::shared_ptr<AppState>& InitialState() const = 0;
    virtual const std::string& DisplayName() const = 0;
    // The map under construction.
    virtual AppStateConnections& Connections() = 0;
};

// Builds a layer in one chain:
//   auto layer = AppStateLayerBuilder::New(menu, "Menu Layer")
//                    .Connect(menu, settings, openSettings)
//                    .Exit(settings, back)
//                    .Build();
class AppStateLayerBuilder final : public IAppStateLayerBuilder {
public:
    // A builder whose map holds the initial state, with no transitions yet.
    static AppStateLayerBuilder New(std::shared_ptr<AppState> initialState, std::string displayName = {});

    const std::shared_ptr<AppState>& InitialState() const override { return _initialState; }
    const std::string& DisplayName() const override { return _displayName; }
    AppStateConnections& Connections() override { return *_connections; }

    // A transition from the origin to the destination on the trigger.
    AppStateLayerBuilder& Connect(const std::shared_ptr<AppState>& origin, std::shared_ptr<AppState> destination,
                                  std::shared_ptr<AppStateTrigger> trigger);
    // The same, to the initial state of another layer.
    AppStateLayerBuilder& Connect(const std::shared_ptr<AppState>& origin, const AppStateLayer& destination,
                                  std::shared_ptr<AppStateTrigger> trigger);
    // A transition that leaves the layer.
    AppStateLayerBuilder& Exit(const std::shared_ptr<AppState>& origin, std::shared_ptr<AppStateTrigger> trigger);
    // A state of the layer without transitions of its own, such as one that
    // is only ever reached.
    AppStateLayerBuilder& Add(const std::shared_ptr<AppState>& state);

    // Puts each state's exit transitions before its transitions to states
    // (each group in the order connected), then makes the layer over this
    // builder's very map.
    std::shared_ptr<AppStateLayer> Build();

private:
    AppStateLayerBuilder(std::shared_ptr<AppState> initialState, std::string displayName);

    std::shared_ptr<AppState> _initialState;
    std::string _displayName;
    std::shared_ptr<AppStateConnections> _connections = std::make_shared<AppStateConnections>();
};

}  // namespace bfn::flow
