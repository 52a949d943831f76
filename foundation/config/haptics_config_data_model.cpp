/*
 * Maps the two haptic flags to their JSON keys, in a table built on the first call and shared by
 * later ones.
 */
#include "foundation/config/haptics_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<HapticsConfigDataModel>& HapticsConfigDataModel::JsonFields() {
    using M = HapticsConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("haptic_button_tap", &M::HapticButtonTap),
                                                        engine::JsonField("haptic_enabled", &M::HapticEnabled));
    return table;
}

}  // namespace lexiburst
