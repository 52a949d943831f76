#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/persistence/progression_data_model.h"
#include "host_bridge/ads/rate_limited_rewarded_video_ability_data_model.h"
#include "meta/lives/i_restorable.h"

namespace lexiburst {

// What the player has of one powerup.
class PowerupSaveDataModel : public ProgressionDataModel {
public:
    PowerupSaveDataModel() = default;
    explicit PowerupSaveDataModel(std::string id) : powerupID(std::move(id)) {}

    std::string powerupID;
    bool unlocked = false;
    bool unlockWasShown = false;
    int amountOwned = 0;
    int totalAmountUsed = 0;

    static const engine::JsonFieldTable<PowerupSaveDataModel>& JsonFields();
};

using PowerupSaveDataDictionary = std::map<std::string, std::shared_ptr<PowerupSaveDataModel>>;

// The powerups file, "powerups/powerups-progression.json": one record per
// powerup id, and today's count of rewarded videos watched for powerups.
class PowerupsProgressionDataModel : public ProgressionDataModel, public IRestorable {
public:
    PowerupSaveDataDictionary powerupsSaveData;
    std::shared_ptr<RateLimitedRewardedVideoAbilityDataModel> dailyRewardedVideoAbility;

    void Initialise() override;
    // A file may hold null or leave out the map, a record or the daily
    // count: each is made again, so no reader meets a missing one.
    void Validate() override;
    // A new day: rewarded videos for powerups may be watched again.
    void RestoreDaily() override;

    static const engine::JsonFieldTable<PowerupsProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
