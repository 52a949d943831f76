/*
 * Maps the JSON keys of the schedule entries and turns an entry into a reward through
 * RewardFactory. Both derived tables start from the base table, which gives them "level".
 */
#include "meta/rewards/reward_schedule_container.h"

#include "engine/json/json.h"
#include "meta/rewards/reward_factory.h"

namespace lexiburst {

std::shared_ptr<RewardDataModel> RewardScheduleContainer::ObtainRewardDataModel() const {
    // The factory finds the entry's kind by dynamic_cast, so a plain base entry gives nullptr.
    return RewardFactory::Create(this);
}

const engine::JsonFieldTable<RewardScheduleContainer>& RewardScheduleContainer::JsonFields() {
    using M = RewardScheduleContainer;
    // A static inside a function is built on the first call, so the derived tables can use this
    // one whatever order the program's globals are set up in.
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("level", &M::level));
    return table;
}

const engine::JsonFieldTable<TimedRewardBoostRewardScheduleContainer>&
TimedRewardBoostRewardScheduleContainer::JsonFields() {
    using M = TimedRewardBoostRewardScheduleContainer;
    static const auto table =
        engine::MakeJsonFields<M>(RewardScheduleContainer::JsonFields(), engine::JsonField("multiplier", &M::multiplier),
                                  engine::JsonField("minutes", &M::minutes));
    return table;
}

const engine::JsonFieldTable<PlayerInfiniteLivesRewardScheduleContainer>&
PlayerInfiniteLivesRewardScheduleContainer::JsonFields() {
    using M = PlayerInfiniteLivesRewardScheduleContainer;
    static const auto table = engine::MakeJsonFields<M>(RewardScheduleContainer::JsonFields(),
                                                        engine::JsonField("minutes", &M::minutes));
    return table;
}

}  // namespace lexiburst
