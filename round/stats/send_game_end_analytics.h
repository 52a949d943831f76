#pragma once

#include <string>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// Describes the round that ends in one "Game_End" event and credits a won
// round's stars. Called with "success" on a win and "failed" on giving up or
// a restart; a round sends its record once, so the restart that follows a
// given-up round sends nothing more.
struct SendGameEndAnalytics {
    static void Execute(const std::string& gameEndResult);

    // A new round may send its record; runs at each level start (a revive
    // goes on in the same round).
    static void ResetForNewRound() { _roundRecordSent = false; }
    static bool RoundRecordSent() { return _roundRecordSent; }

private:
    static void Send(const std::string& gameEndResult);

    static inline bool _roundRecordSent = false;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _roundRecordSent = false; });
};

}  // namespace lexiburst
