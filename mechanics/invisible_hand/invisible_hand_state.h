#pragma once

#include <memory>
#include <vector>

#include "engine/core/reset_registry.h"
#include "mechanics/invisible_hand/character_config.h"
#include "mechanics/invisible_hand/invisible_hand_config_data_model.h"
#include "mechanics/invisible_hand/invisible_hand_runtime_data.h"

namespace lexiburst {

// The invisible-hand configuration of the active level and its runtime data.
// Main thread.
struct InvisibleHandState {
    // None outside a level.
    static inline std::shared_ptr<InvisibleHandConfigDataModel> CurrentInvisibleHand;
    // None until configured.
    static inline std::shared_ptr<InvisibleHandRuntimeData> CurrentInvisibleHandRuntimeData;
    // How the letter factory may use each letter.
    static inline std::vector<CharacterConfig> CharacterConfigs;

    // Stores the configuration and builds its runtime data.
    static void SetCurrentInvisibleHand(std::shared_ptr<InvisibleHandConfigDataModel> config);
    // Drops the old runtime data; with a configuration, makes a configured
    // runtime record per rule, in array order.
    static void ConfigureRuntimeData();
    static void ReleaseRuntimeData();

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        CurrentInvisibleHand = nullptr;
        CurrentInvisibleHandRuntimeData = nullptr;
        CharacterConfigs.clear();
    });
};

}  // namespace lexiburst
