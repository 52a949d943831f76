/*
 * Both functions share one optional as a cache: a write fills it too, so a read after a write
 * skips the store, and a reset sends the next read back there.
 */
#include "presentation/haptics/haptics_state.h"

#include "foundation/settings/stored_settings_service.h"

namespace lexiburst {

bool HapticsState::IsHapticsEnabled() {
    if (!_isHapticsEnabled) _isHapticsEnabled = StoredSettingsService::GetBool(HapticsEnabledKey, true);
    return *_isHapticsEnabled;
}

void HapticsState::SetHapticsEnabled(bool enabled) {
    _isHapticsEnabled = enabled;
    StoredSettingsService::SetBool(HapticsEnabledKey, enabled);
}

}  // namespace lexiburst
