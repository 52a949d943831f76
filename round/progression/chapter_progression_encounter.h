#pragma once

#include <functional>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Records that a level was reached (its first attempt, its move budget). The
// chapter progression installs the work; until then nothing is recorded.
struct CreateLevelEncounteredDataCmd {
    using Action = std::function<void(int levelIndex)>;

    static void Execute(int levelIndex) {
        if (_action) _action(levelIndex);
    }
    static void Install(Action action) { _action = std::move(action); }

private:
    static inline Action _action;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _action = nullptr; });
};

}  // namespace lexiburst
