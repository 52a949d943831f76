#pragma once

#include <functional>
#include <string>

namespace lexiburst {

// The debug tools' switches that the game reads. Each is a stored setting,
// so it outlives the run: true only for a stored 1, false when never
// written. A write always stores and raises the flag's event, also when the
// value stays the same, so listeners re-apply what they show. The flags act
// only where their reader also asks whether debug mode is on.
struct DebugState {
    static constexpr const char* OnScreenDebugEnabledKey = "game.OnScreenDebugEnabled";
    static constexpr const char* DebugAdsEnabledKey = "game.DebugAdsEnabled";
    static constexpr const char* DebugLeaderboardsEnabledKey = "game.DebugLeaderboardsEnabled";
    static constexpr const char* MainMenuDebugEnabledKey = "game.MainMenuDebugEnabled";

    // On-screen debug texts: the board generator's report, the tiles' labels.
    // Raises DebugEvents::OnScreenDebugEnabledChanged.
    static bool OnScreenDebugEnabled();
    static void SetOnScreenDebugEnabled(bool value);

    // Rewarded videos ask for their outcome instead of playing, so rewards
    // can be tried where no ad plays. Raises nothing.
    static bool DebugAdsEnabled();
    static void SetDebugAdsEnabled(bool value);

    // The leaderboards' debug read-outs. Raises
    // DebugEvents::OnLeaderboardDebugEnabledChanged.
    static bool DebugLeaderboardsEnabled();
    static void SetDebugLeaderboardsEnabled(bool value);

    // The main menu's debug views. Raises DebugEvents::MainMenuDebugEnabledChanged.
    static bool MainMenuDebugEnabled();
    static void SetMainMenuDebugEnabled(bool value);

    // The boolean stored under `key`, false when absent.
    static bool GetDebugFlag(const std::string& key);
    // Stores `value` under `key`, then calls `onChanged` when given.
    static void SetDebugFlag(const std::string& key, bool value, const std::function<void()>& onChanged = {});
};

}  // namespace lexiburst
