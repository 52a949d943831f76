/*
 * Maps the chest settings to JSON, from the whole section down to single rewards.
 * ChestConfigDataModel holds one config for level chests and one for star chests, and each has an
 * initial schedule of entries with a goal and a repeating schedule of plain entries. Each table is
 * built on first use and then shared.
 */
#include "meta/economy/chest_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

// Virtual, so that a level or star entry held through a base pointer is destroyed in full.
ChestScheduleDataModel::~ChestScheduleDataModel() = default;

const engine::JsonFieldTable<ChestRewardDataModel>& ChestRewardDataModel::JsonFields() {
    using M = ChestRewardDataModel;
    static const auto table =
        engine::MakeJsonFields<M>(JsonField("rewardId", &M::rewardId), JsonField("amount", &M::amount));
    return table;
}

const engine::JsonFieldTable<ChestScheduleDataModel>& ChestScheduleDataModel::JsonFields() {
    using M = ChestScheduleDataModel;
    static const auto table = engine::MakeJsonFields<M>(JsonField("rewards", &M::rewards));
    return table;
}

const engine::JsonFieldTable<ChestLevelScheduleDataModel>& ChestLevelScheduleDataModel::JsonFields() {
    using M = ChestLevelScheduleDataModel;
    // Puts the goal beside the rewards taken from the base table, so both sit in the same JSON
    // object.
    static const auto table =
        engine::MakeJsonFields<M>(JsonField("level", &M::level), ChestScheduleDataModel::JsonFields());
    return table;
}

const engine::JsonFieldTable<ChestStarsScheduleDataModel>& ChestStarsScheduleDataModel::JsonFields() {
    using M = ChestStarsScheduleDataModel;
    static const auto table =
        engine::MakeJsonFields<M>(JsonField("stars", &M::stars), ChestScheduleDataModel::JsonFields());
    return table;
}

const engine::JsonFieldTable<LevelChestConfigData>& LevelChestConfigData::JsonFields() {
    using M = LevelChestConfigData;
    // ChestConfigData has no table of its own, so its unlockLevel and repeatingSchedule are listed
    // here and again for the star chest. A field added to that base must go into both tables.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("unlockLevel", &M::unlockLevel), JsonField("repeatingLevelInterval", &M::repeatingLevelInterval),
        JsonField("initialSchedule", &M::initialSchedule), JsonField("repeatingSchedule", &M::repeatingSchedule));
    return table;
}

const engine::JsonFieldTable<StarChestConfigData>& StarChestConfigData::JsonFields() {
    using M = StarChestConfigData;
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("unlockLevel", &M::unlockLevel), JsonField("repeatingStarsInterval", &M::repeatingStarsInterval),
        JsonField("initialSchedule", &M::initialSchedule), JsonField("repeatingSchedule", &M::repeatingSchedule));
    return table;
}

const engine::JsonFieldTable<ChestConfigDataModel>& ChestConfigDataModel::JsonFields() {
    using M = ChestConfigDataModel;
    // Both configs are pointers that start out null, so code using them must allow for a chest
    // that isn't configured.
    static const auto table =
        engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(), JsonField("levelChestConfig", &M::levelChestConfig),
                                  JsonField("starChestConfig", &M::starChestConfig));
    return table;
}

}  // namespace lexiburst
