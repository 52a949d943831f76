#include "foundation/activity/player_activity_state.h"

#include <algorithm>

namespace lexiburst {

std::vector<PlayerActivityState::Entry>::iterator PlayerActivityState::Find(const std::string& key) {
    return std::find_if(timers.begin(), timers.end(), [&](const Entry& entry) { return entry.first == key; });
}

void PlayerActivityState::AddTimer(const std::string& key, std::shared_ptr<TimedEventContainer> timer) {
    const auto it = Find(key);
    if (it != timers.end()) {
        it->second = std::move(timer);
    } else {
        timers.emplace_back(key, std::move(timer));
    }
}

void PlayerActivityState::RemoveTimer(const std::string& key) {
    const auto it = Find(key);
    if (it != timers.end()) timers.erase(it);
}

bool PlayerActivityState::HasTimer(const std::string& key) { return Find(key) != timers.end(); }

int PlayerActivityState::GetTimeRemaining(const std::string& key) {
    const auto it = Find(key);
    return it == timers.end() || !it->second ? 0 : it->second->RemainingSeconds;
}

void PlayerActivityState::OnSecondElapsed() {
    completedTimers.clear();
    // Walk a snapshot: a tick handler that changes the timers must not pull
    // the list from under the walk.
    const std::vector<Entry> snapshot = timers;
    for (const auto& [key, timer] : snapshot) {
        if (!timer) continue;
        const auto live = Find(key);
        if (live == timers.end() || live->second != timer) continue;
        if (timer->RemainingSeconds > 0) timer->Tick();
        if (timer->IsComplete()) completedTimers.emplace_back(key, timer);
    }
    const std::vector<Entry> completed = std::move(completedTimers);
    completedTimers.clear();
    for (const auto& [key, timer] : completed) {
        // Only the timer found complete: an earlier completion may have put a
        // new one under this key.
        const auto live = Find(key);
        if (live == timers.end() || live->second != timer) continue;
        timers.erase(live);
        timer->Complete();
    }
}

}  // namespace lexiburst
