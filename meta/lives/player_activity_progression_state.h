#pragma once

#include <memory>

#include "engine/core/reset_registry.h"

namespace lexiburst {

class PlayerActivityDataModel;

// Renews the features' daily allowances and the per-period statistics as
// the local calendar day, week (from Sunday), month and year turn. Main
// thread only.
struct PlayerActivityProgressionState {
    // False when the app starts; the first check sets it, and only from then
    // on does the once-a-minute call check too.
    static inline bool handledFirstCheck = false;

    // Runs the restores of each period that began since the last check, then
    // records now as the last check and asks for a save.
    static void CheckPlayerActivityTimedEvents();
    // The once-a-minute step of the tick: a check, once the first has run.
    static void OnMinuteElapsed();

    static const std::shared_ptr<PlayerActivityDataModel>& PlayerActivityProgressionData();

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { handledFirstCheck = false; });
};

}  // namespace lexiburst
