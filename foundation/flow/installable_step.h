#pragma once

#include <functional>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// A step of a fixed sequence whose work a module that lands later supplies.
// Until an action is installed, running the step does nothing; a program
// reset takes the action away again.
class InstallableStep {
public:
    using Action = std::function<void()>;

    InstallableStep() {
        engine::ResetRegistry::Register([this] { _action = nullptr; });
    }
    InstallableStep(const InstallableStep&) = delete;
    InstallableStep& operator=(const InstallableStep&) = delete;

    void Install(Action action) { _action = std::move(action); }
    void Run() const {
        if (_action) _action();
    }

private:
    Action _action;
};

}  // namespace lexiburst
