#pragma once

#include <functional>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Tells the game that the live board changed: raises BoardModified, then has
// the level's mechanics recount what is on the board.
struct BoardModifiedCmd {
    static void Execute();

    // The recount of the level's mechanics state; the mechanics module
    // installs it, until then there is nothing to recount.
    using Recount = std::function<void()>;
    static void SetRecalculateMechanicsOnBoard(Recount recount) { _recount = std::move(recount); }

private:
    static inline Recount _recount;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _recount = nullptr; });
};

}  // namespace lexiburst
