#pragma once

#include "debug/events/debug_events.h"
#include "engine/core/reset_registry.h"
#include "foundation/settings/stored_settings_service.h"

namespace lexiburst {

// The debug tools' switches that the game reads.
struct DebugState {
    // Whether tiles show their on-screen debug labels.
    static bool OnScreenDebugEnabled() { return _onScreenDebugEnabled; }

    // Raises DebugEvents::OnScreenDebugEnabledChanged when the flag changes.
    static void SetOnScreenDebugEnabled(bool value) {
        if (_onScreenDebugEnabled == value) return;
        _onScreenDebugEnabled = value;
        DebugEvents::OnScreenDebugEnabledChanged.Raise();
    }

    // Turns on the main menu's debug views (in debug mode); kept in the
    // stored settings so it outlives the run.
    static constexpr const char* MainMenuDebugEnabledKey = "game.MainMenuDebugEnabled";
    static bool MainMenuDebugEnabled() { return StoredSettingsService::GetBool(MainMenuDebugEnabledKey, false); }
    static void SetMainMenuDebugEnabled(bool value) { StoredSettingsService::SetBool(MainMenuDebugEnabledKey, value); }

    // In debug mode, rewarded videos ask for their outcome instead of
    // playing, so rewards can be tried where no ad plays; kept in the
    // stored settings so it outlives the run.
    static constexpr const char* DebugAdsEnabledKey = "game.DebugAdsEnabled";
    static bool DebugAdsEnabled() { return StoredSettingsService::GetBool(DebugAdsEnabledKey, false); }
    static void SetDebugAdsEnabled(bool value) { StoredSettingsService::SetBool(DebugAdsEnabledKey, value); }

private:
    static inline bool _onScreenDebugEnabled = false;
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { _onScreenDebugEnabled = false; });
};

}  // namespace lexiburst
