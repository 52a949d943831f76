/*
 * Carries two haptic switches, tagged for remote config as "haptic_settings"; both are off until a
 * value turns them on.
 */
#pragma once

#include "engine/json/json_fwd.h"
#include "sdk/core/remote_config/remote_config_attribute.h"

namespace lexiburst {

struct HapticsConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"haptic_settings"};

    bool HapticButtonTap = false;
    bool HapticEnabled = false;

    static const engine::JsonFieldTable<HapticsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
