/*
 * Lists the JSON keys common to all rewards, on which the kinds build their own tables, and
 * multiplies amounts without overflow.
 */
#include "meta/rewards/reward_data_model.h"

#include <climits>
#include <cstdint>

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<RewardDataModel>& RewardDataModel::JsonFields() {
    using M = RewardDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("ID", &M::ID), engine::JsonField("RequirePopup", &M::RequirePopup),
        engine::JsonField("ShowInLevelRewardContainer", &M::ShowInLevelRewardContainer));
    return table;
}

int RewardDataModel::ClampedProduct(int value, int multiplier) {
    // Widened before multiplying, as 64 bits hold any product of two ints: 2000000000 × 2 is
    // 4000000000 here and comes back as 2147483647.
    const std::int64_t product = static_cast<std::int64_t>(value) * multiplier;
    if (product > INT_MAX) return INT_MAX;
    if (product < INT_MIN) return INT_MIN;
    return static_cast<int>(product);
}

}  // namespace lexiburst
