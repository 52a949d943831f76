#pragma once

#include <functional>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Whether the player has opened the leaderboards. The leaderboards module
// installs the answer; until then they are closed.
struct IsLeaderboardsUnlockedQry {
    using Source = std::function<bool()>;

    static bool Execute() { return _source && _source(); }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
