#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

struct LevelDataModel;

// Which board mechanics the active level allows. Working them out from the
// level is the mechanics module's; it installs the work.
struct LevelMechanicsState {
    using Action = std::function<void(const std::shared_ptr<LevelDataModel>&)>;

    static void SetNewLevelMechanicsEnabled(const std::shared_ptr<LevelDataModel>& level) {
        if (_action) _action(level);
    }
    static void Install(Action action) { _action = std::move(action); }

private:
    static inline Action _action;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _action = nullptr; });
};

}  // namespace lexiburst
