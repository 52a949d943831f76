#pragma once

#include <cstdint>
#include <optional>

namespace lexiburst {

// The lives the player has left, as saved.
struct GetPlayerLivesQry {
    static int Execute();
};

// The most lives a player holds: the record's initialLives; 0 without a
// lives record.
struct GetMaxLivesQry {
    static int Execute();
};

// Lives are exactly at the maximum; false without a lives record.
struct IsAtMaxLivesQry {
    static bool Execute();
};

// Whether a life is left to spend; infinite lives are not counted here.
struct PlayerHasLivesLeftQry {
    static bool Execute();
};

// How far the lives are from the maximum, either way.
struct GetLivesLostQry {
    static int Execute();
};

// Start of the running refill period in local-clock ticks; none while no
// refill runs, or when it cannot be read (the failure is logged).
struct GetLastUsedDateTimeQry {
    static std::optional<std::int64_t> Execute();
};

}  // namespace lexiburst
