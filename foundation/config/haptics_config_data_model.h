#pragma once

#include "engine/json/json_fields.h"
#include "sdk/core/remote_config/remote_config_definition.h"

namespace lexiburst {

struct HapticsConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"haptic_settings"};

    bool HapticButtonTap = false;
    bool HapticEnabled = false;

    static const engine::JsonFieldTable<HapticsConfigDataModel>& JsonFields() {
        using M = HapticsConfigDataModel;
        static const auto table = engine::MakeJsonFields<M>(engine::JsonField("haptic_button_tap", &M::HapticButtonTap),
                                                            engine::JsonField("haptic_enabled", &M::HapticEnabled));
        return table;
    }
};

}  // namespace lexiburst
