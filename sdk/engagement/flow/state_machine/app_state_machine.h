#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging/logger.h"
#include "sdk/engagement/flow/state_machine/app_state.h"
#include "sdk/engagement/flow/state_machine/app_state_layer.h"

namespace bfn::flow {

// Whole-screen flows as a stack of layers. Its owner registers layers, calls
// Start once and Tick every frame; states ask for changes through their
// triggers, and a request is carried out at the end of the first Tick after
// it. The newest request replaces an older one not yet started; a change is
// neither queued behind nor refused during a running one, so callers that
// must not overlap test IsTransitionInProgress first. Main thread only.
class AppStateMachine {
public:
    AppStateMachine();
    AppStateMachine(const AppStateMachine&) = delete;
    AppStateMachine& operator=(const AppStateMachine&) = delete;
    ~AppStateMachine();

    // Registers the layers in reverse order: the last one given comes first.
    void AddLayers(std::initializer_list<std::shared_ptr<AppStateLayer>> layers);
    // Registers the layer at the end unless it is registered, then pushes it.
    engine::Task<> AddAndPushLayer(std::shared_ptr<AppStateLayer> layer);
    // Pushes the first registered layer.
    engine::Task<> Start();
    void Tick(float deltaTime);

    // The Exit sentinel leaves the current layer; a state of the current
    // layer is changed to; a state of a lower active layer pops down to it
    // first; a state of another registered layer pushes that layer, which
    // enters its own initial state.
    engine::Task<> SetState(std::shared_ptr<AppState> state);
    // Suspends the current state and pushes the layer into its initial state.
    engine::Task<> PushLayer(std::shared_ptr<AppStateLayer> layer);
    // Exits the current layer and resumes the one below; with none below (or
    // none at all) starts again with the first registered layer.
    engine::Task<> PopLayer();
    // Unregisters the layer, popping it when it is the current one; a lower
    // active layer stays on the stack.
    engine::Task<> RemoveLayer(std::shared_ptr<AppStateLayer> layer);
    // Changes to the destination when it can be reached from the current
    // state along transitions; false, with nothing changed, when it cannot.
    engine::Task<bool> NavigateTo(std::shared_ptr<AppState> destination);

    std::shared_ptr<AppStateLayer> CurrentLayer() const;
    std::shared_ptr<AppState> CurrentState() const;
    bool IsTransitionInProgress() const { return _process.IsValid() && !_process.IsCompleted(); }
    // Whether the layer is anywhere on the active stack.
    bool IsSuspendedLayer(const std::shared_ptr<AppStateLayer>& layer) const;
    const std::vector<std::shared_ptr<AppStateLayer>>& Layers() const { return _layers; }

private:
    // Stands for leaving the current layer; reaches SetState through exit
    // transitions only.
    static inline const std::shared_ptr<AppState> Exit = std::make_shared<AppStateNone>();

    struct Listener {
        AppStateLayer* layer;
        engine::Subscription subscription;
    };

    // Stores the step as the process, so that it can be awaited, and awaits it.
    engine::Task<> Run(engine::Task<> step);
    static std::shared_ptr<AppStateLayer> FindLayer(const std::vector<std::shared_ptr<AppStateLayer>>& layers,
                                                    const std::shared_ptr<AppState>& state);
    bool IsReachable(const std::shared_ptr<AppState>& destination) const;
    void Listen(const std::shared_ptr<AppStateLayer>& layer);
    void StopListening(const AppStateLayer& layer);

    std::vector<std::shared_ptr<AppStateLayer>> _activeLayers;
    std::vector<std::shared_ptr<AppStateLayer>> _tickLayers;
    std::vector<std::shared_ptr<AppStateLayer>> _layers;
    std::vector<Listener> _listeners;
    std::shared_ptr<ILogger<AppStateMachine>> _logger;
    engine::Task<> _process;
    std::shared_ptr<AppState> _pendingDestination;
};

class IAppStateMachineProvider {
public:
    virtual ~IAppStateMachineProvider() = default;
    virtual std::shared_ptr<bfn::flow::AppStateMachine> AppStateMachine() const = 0;
};

class AppStateMachineProvider final : public IAppStateMachineProvider {
public:
    explicit AppStateMachineProvider(std::shared_ptr<bfn::flow::AppStateMachine> machine)
        : _machine(std::move(machine)) {}
    std::shared_ptr<bfn::flow::AppStateMachine> AppStateMachine() const override { return _machine; }

private:
    std::shared_ptr<bfn::flow::AppStateMachine> _machine;
};

}  // namespace bfn::flow
