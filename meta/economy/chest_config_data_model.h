#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

struct ChestRewardDataModel {
    // Only "coins" is granted.
    std::string rewardId;
    int amount = 0;

    static const engine::JsonFieldTable<ChestRewardDataModel>& JsonFields();
};

// What one chest gives. A plain entry is a chest of a repeating schedule; the
// initial schedules hold the two kinds below, which say where they open.
struct ChestScheduleDataModel {
    virtual ~ChestScheduleDataModel();

    // The goal of a repeating chest, set each time one is looked up; never
    // read from or written to a file.
    int DynamicLevelIdx = 0;
    int DynamicStarIdx = 0;
    std::optional<std::vector<std::shared_ptr<ChestRewardDataModel>>> rewards;

    static const engine::JsonFieldTable<ChestScheduleDataModel>& JsonFields();
};

struct ChestLevelScheduleDataModel : ChestScheduleDataModel {
    // Levels completed at which the chest opens.
    int level = 0;

    static const engine::JsonFieldTable<ChestLevelScheduleDataModel>& JsonFields();
};

struct ChestStarsScheduleDataModel : ChestScheduleDataModel {
    // Stars collected at which the chest opens.
    int stars = 0;

    static const engine::JsonFieldTable<ChestStarsScheduleDataModel>& JsonFields();
};

using ChestRepeatingSchedule = std::vector<std::shared_ptr<ChestScheduleDataModel>>;

struct ChestConfigData {
    // Levels completed from which the chest works (for both chests).
    int unlockLevel = 0;
    // Used in turn once the initial schedule is behind the player.
    std::optional<ChestRepeatingSchedule> repeatingSchedule;
};

struct LevelChestConfigData : ChestConfigData {
    int repeatingLevelInterval = 0;
    std::optional<std::vector<std::shared_ptr<ChestLevelScheduleDataModel>>> initialSchedule;

    static const engine::JsonFieldTable<LevelChestConfigData>& JsonFields();
};

struct StarChestConfigData : ChestConfigData {
    int repeatingStarsInterval = 0;
    std::optional<std::vector<std::shared_ptr<ChestStarsScheduleDataModel>>> initialSchedule;

    static const engine::JsonFieldTable<StarChestConfigData>& JsonFields();
};

// The level and star chests of the main menu, the "chestsConfig" section of
// the game settings.
struct ChestConfigDataModel : BaseConfigDataModel {
    std::shared_ptr<LevelChestConfigData> levelChestConfig;
    std::shared_ptr<StarChestConfigData> starChestConfig;

    static const engine::JsonFieldTable<ChestConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
