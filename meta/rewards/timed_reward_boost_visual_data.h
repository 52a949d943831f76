#pragma once

#include <string>
#include <string_view>

#include "engine/json/json_fwd.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// The look of a timed reward boost: its icon, a sprite of the rewards atlas
// ("Sprites/rewards"). One record in the "rewards" database under
// "reward_boost", the id of the boost's reward kind.
struct TimedRewardBoostVisualData : VisualDataModel {
    static constexpr std::string_view DatabaseID = "rewards";
    static constexpr std::string_view RecordID = "reward_boost";
    static constexpr std::string_view SpriteAtlas = "Sprites/rewards";

    std::string icon;

    static const engine::JsonFieldTable<TimedRewardBoostVisualData>& JsonFields();
};

}  // namespace lexiburst
