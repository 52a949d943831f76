#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// What the timed reward boost tells its widgets. Listeners add themselves
// while shown and remove themselves when hidden.
struct RewardEvents {
    // True after a boost began or was extended, false after it ended.
    static inline engine::Event<bool> RewardBoostActiveChanged;
    // Seconds left of the boost, every second of its countdown.
    static inline engine::Event<int> OnRewardBoostTimerTick;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        RewardBoostActiveChanged.Clear();
        OnRewardBoostTimerTick.Clear();
    });
};

}  // namespace lexiburst
