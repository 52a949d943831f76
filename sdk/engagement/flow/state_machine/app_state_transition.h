#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/subscription.h"

namespace bfn::flow {

class AppState;

// What states fire to ask for a change. Any number of transitions may hang
// on one trigger; they hear it in the order they were made.
class AppStateTrigger {
public:
    AppStateTrigger() = default;
    explicit AppStateTrigger(std::string displayName) : DisplayName(std::move(displayName)) {}
    virtual ~AppStateTrigger() = default;

    std::string DisplayName;
    engine::Event<> Fired;

    void Fire() {
        if (Fired.HasHandlers()) Fired.Raise();
    }
};

// An edge of a layer's graph: when its trigger fires it asks for its
// destination, or, as an exit transition (no destination), to leave the
// layer. It listens to its trigger for as long as it lives.
class AppStateTransition {
public:
    AppStateTransition(std::shared_ptr<AppState> destination, std::shared_ptr<AppStateTrigger> trigger);
    AppStateTransition(const AppStateTransition&) = delete;
    AppStateTransition& operator=(const AppStateTransition&) = delete;

    const std::shared_ptr<AppState>& Destination() const { return _destination; }
    const std::shared_ptr<AppStateTrigger>& Trigger() const { return _trigger; }
    bool IsExit() const { return _destination == nullptr; }

    engine::Event<std::shared_ptr<AppState>> Requested;

private:
    std::shared_ptr<AppState> _destination;
    std::shared_ptr<AppStateTrigger> _trigger;
    engine::Subscription _onFired;
};

}  // namespace bfn::flow
