/*
 * Ties the chest save's fields to their JSON keys and gives a fresh save its empty lists.
 */
#include "meta/economy/chest_progression_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<ChestProgressionDataModel>& ChestProgressionDataModel::JsonFields() {
    using M = ChestProgressionDataModel;
    using engine::JsonField;
    // The base class's fields go in first, so one table covers both; it is built on the first call
    // and shared afterwards.
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("repeatingLevelRewardIdx", &M::repeatingLevelRewardIdx),
        JsonField("repeatingStarsRewardIdx", &M::repeatingStarsRewardIdx),
        JsonField("levelChestsClaimed", &M::levelChestsClaimed), JsonField("startChestsClaimed", &M::startChestsClaimed));
    return table;
}

void ChestProgressionDataModel::Initialise() {
    levelChestsClaimed.emplace();
    startChestsClaimed.emplace();
}

}  // namespace lexiburst
