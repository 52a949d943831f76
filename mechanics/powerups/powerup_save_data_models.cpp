/*
 * Maps the saved powerup records to their JSON keys and keeps the progression model complete.
 * Validate replaces null records and a null daily count, which lets later code dereference them
 * directly.
 */
#include "mechanics/powerups/powerup_save_data_models.h"

#include "engine/json/json_type_registry.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<PowerupSaveDataModel>& PowerupSaveDataModel::JsonFields() {
    using M = PowerupSaveDataModel;
    // Built on the first call and shared by later ones. The quoted keys are the file format: after
    // renaming one, values saved under the old key would no longer be found.
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("powerupID", &M::powerupID), JsonField("unlocked", &M::unlocked),
        JsonField("unlockWasShown", &M::unlockWasShown), JsonField("amountOwned", &M::amountOwned),
        JsonField("totalAmountUsed", &M::totalAmountUsed));
    return table;
}

const engine::JsonFieldTable<PowerupsProgressionDataModel>& PowerupsProgressionDataModel::JsonFields() {
    using M = PowerupsProgressionDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("powerupsSaveData", &M::powerupsSaveData),
        JsonField("dailyRewardedVideoAbility", &M::dailyRewardedVideoAbility));
    return table;
}

void PowerupsProgressionDataModel::Initialise() {
    powerupsSaveData.clear();
    dailyRewardedVideoAbility = std::make_shared<RateLimitedRewardedVideoAbilityDataModel>();
}

void PowerupsProgressionDataModel::RestoreDaily() {
    if (!dailyRewardedVideoAbility) dailyRewardedVideoAbility = std::make_shared<RateLimitedRewardedVideoAbilityDataModel>();
    dailyRewardedVideoAbility->RestoreDaily();
}

void PowerupsProgressionDataModel::Validate() {
    ProgressionDataModel::Validate();
    if (!dailyRewardedVideoAbility) dailyRewardedVideoAbility = std::make_shared<RateLimitedRewardedVideoAbilityDataModel>();
    for (auto& [id, record] : powerupsSaveData) {
        // The reference into the map lets the new record replace the null in place: an entry "x"
        // holding null becomes a locked record with id "x" and 0 owned.
        if (!record) record = std::make_shared<PowerupSaveDataModel>(id);
        // The map key fills in only an empty id; a non-empty one is kept.
        if (record->powerupID.empty()) record->powerupID = id;
    }
}

}  // namespace lexiburst
