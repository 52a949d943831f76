#pragma once

#include "engine/json/json_fields.h"

namespace lexiburst {

// The game-wide dynamic difficulty settings, as far as the move budget reads
// them. The difficulty module adds the default difficulty and the level
// ranges with its own reading of the config.
struct DynamicDifficultyConfigDataModel {
    bool enabled = true;

    static const engine::JsonFieldTable<DynamicDifficultyConfigDataModel>& JsonFields() {
        using M = DynamicDifficultyConfigDataModel;
        static const auto table = engine::MakeJsonFields<M>(engine::JsonField("enabled", &M::enabled));
        return table;
    }
};

}  // namespace lexiburst
