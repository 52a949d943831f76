/*
 * Keeps the debug flags in the stored settings, with no copy in memory here, so a getter asks the
 * settings service at every call. The named setters go through SetDebugFlag, which stores first
 * and notifies second.
 */
#include "debug/state/debug_state.h"

#include "debug/events/debug_events.h"
#include "foundation/settings/stored_settings_service.h"

namespace lexiburst {

bool DebugState::GetDebugFlag(const std::string& key) { return StoredSettingsService::GetBool(key, false); }

void DebugState::SetDebugFlag(const std::string& key, bool value, const std::function<void()>& onChanged) {
    StoredSettingsService::SetBool(key, value);
    // The callback comes after the write, so a listener that reads the flag back gets the new
    // value. An empty std::function throws when called, and the ads flag passes none, hence the
    // test.
    if (onChanged) onChanged();
}

bool DebugState::OnScreenDebugEnabled() { return GetDebugFlag(OnScreenDebugEnabledKey); }
void DebugState::SetOnScreenDebugEnabled(bool value) {
    SetDebugFlag(OnScreenDebugEnabledKey, value, [] { DebugEvents::OnScreenDebugEnabledChanged.Raise(); });
}

bool DebugState::DebugAdsEnabled() { return GetDebugFlag(DebugAdsEnabledKey); }
void DebugState::SetDebugAdsEnabled(bool value) { SetDebugFlag(DebugAdsEnabledKey, value); }

bool DebugState::DebugLeaderboardsEnabled() { return GetDebugFlag(DebugLeaderboardsEnabledKey); }
void DebugState::SetDebugLeaderboardsEnabled(bool value) {
    SetDebugFlag(DebugLeaderboardsEnabledKey, value, [] { DebugEvents::OnLeaderboardDebugEnabledChanged.Raise(); });
}

bool DebugState::MainMenuDebugEnabled() { return GetDebugFlag(MainMenuDebugEnabledKey); }
void DebugState::SetMainMenuDebugEnabled(bool value) {
    SetDebugFlag(MainMenuDebugEnabledKey, value, [] { DebugEvents::MainMenuDebugEnabledChanged.Raise(); });
}

}  // namespace lexiburst
