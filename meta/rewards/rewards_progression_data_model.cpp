/*
 * Ties the fields of the two rewards save records to their JSON names. The boost record sits
 * inside the rewards record, and each table begins with the fields of ProgressionDataModel.
 */
#include "meta/rewards/rewards_progression_data_model.h"

#include "engine/core/application.h"
#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

TimedRewardBoostDataModel::TimedRewardBoostDataModel() { version = engine::Application::version; }

const engine::JsonFieldTable<TimedRewardBoostDataModel>& TimedRewardBoostDataModel::JsonFields() {
    using M = TimedRewardBoostDataModel;
    // Built on the first call and shared afterwards. The names are keys in saves already written,
    // so a renamed one no longer matches them.
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("timedRewardStartTime", &M::timedRewardStartTime),
        JsonField("rewardsMultiplier", &M::rewardsMultiplier), JsonField("durationMinutes", &M::durationMinutes));
    return table;
}

const engine::JsonFieldTable<RewardsProgressionDataModel>& RewardsProgressionDataModel::JsonFields() {
    using M = RewardsProgressionDataModel;
    static const auto table = engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(),
                                                        JsonField("timedRewardBoost", &M::timedRewardBoost));
    return table;
}

}  // namespace lexiburst
