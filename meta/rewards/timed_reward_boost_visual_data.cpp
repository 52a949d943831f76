/*
 * Adds the icon to the JSON fields taken from VisualDataModel, in a table built once on first use.
 */
#include "meta/rewards/timed_reward_boost_visual_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<TimedRewardBoostVisualData>& TimedRewardBoostVisualData::JsonFields() {
    using M = TimedRewardBoostVisualData;
    static const auto table =
        engine::MakeJsonFields<M>(VisualDataModel::JsonFields(), engine::JsonField("icon", &M::icon));
    return table;
}

}  // namespace lexiburst
