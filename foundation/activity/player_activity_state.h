#pragma once

#include "meta/lives/player_activity_progression_state.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"
#include "foundation/activity/timed_event_container.h"

namespace lexiburst {

// The game's named countdown timers, advanced together once per second.
// Main thread only.
struct PlayerActivityState {
    // Replaces a timer under the same key (whose OnComplete then never runs).
    static void AddTimer(const std::string& key, std::shared_ptr<TimedEventContainer> timer);
    static void RemoveTimer(const std::string& key);
    static bool HasTimer(const std::string& key);
    // 0 for a key without a timer.
    static int GetTimeRemaining(const std::string& key);

    // Ticks every timer with seconds left, then removes and completes those
    // at or below 0, in the order they were added. A timer created with 3
    // seconds ticks 2, 1, 0 and completes right after the tick with 0.
    // OnTick handlers that add or remove timers affect the next second only;
    // OnComplete handlers may add timers, also under the key just completed.
    static void OnSecondElapsed();

private:
    using Entry = std::pair<std::string, std::shared_ptr<TimedEventContainer>>;
    static std::vector<Entry>::iterator Find(const std::string& key);

    // In the order added; a replacement keeps its place.
    static inline std::vector<Entry> timers;
    static inline std::vector<Entry> completedTimers;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        timers.clear();
        completedTimers.clear();
    });
};

// The game's steps of the SDK host's per-second tick.
struct TimeElapsedCmd {
    static void Second() { PlayerActivityState::OnSecondElapsed(); }
    static void Minute() { PlayerActivityProgressionState::OnMinuteElapsed(); }
    static void TenSeconds() {}
    static void ThirtySeconds() {}
};

}  // namespace lexiburst
