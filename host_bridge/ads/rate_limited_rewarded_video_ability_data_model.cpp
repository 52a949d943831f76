/*
 * Stamps a new allowance with the running version and lists its saved JSON fields, the inherited
 * ones included.
 */
#include "host_bridge/ads/rate_limited_rewarded_video_ability_data_model.h"

#include "engine/core/application.h"
#include "engine/json/json.h"

namespace lexiburst {

RateLimitedRewardedVideoAbilityDataModel::RateLimitedRewardedVideoAbilityDataModel() {
    version = engine::Application::version;
}

const engine::JsonFieldTable<RateLimitedRewardedVideoAbilityDataModel>&
RateLimitedRewardedVideoAbilityDataModel::JsonFields() {
    using M = RateLimitedRewardedVideoAbilityDataModel;
    // Built once, on the first call, from the base class table plus the counter, so the
    // progression fields are covered too.
    static const auto table = engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(),
                                                        engine::JsonField("rewardedVideosWatched", &M::rewardedVideosWatched));
    return table;
}

}  // namespace lexiburst
