/*
 * Picks the chest to offer from the config in force, the chest save and the player's progress. The
 * level and star queries differ in the list, counter and goal they hand to two shared helpers:
 * NextUnclaimed walks the initial schedule once, Repeating goes round the repeating one. What
 * comes back is the config's own entry, shared and not copied, and null means no chest.
 */
#include "meta/economy/chest_queries.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/config/game_settings_config_state.h"
#include "meta/economy/chest_config_progression_service.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

namespace {

// Turns a config that is off into null, so the queries need one test for both cases. The pointer
// they hold also keeps the config alive while they read from it.
std::shared_ptr<ChestConfigDataModel> EnabledConfig() {
    auto config = ChestsConfigInForce();
    return config && config->enabled ? config : nullptr;
}

int LevelsCompleted() { return ChapterProgressionService::ProgressionData()->totalLevelProgress; }
int StarsCollected() { return PlayerStatsProgressionService::ProgressionData()->totalStarsCollected; }

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Before any claim the first chest is offered even when it is behind the
// player, so it can be claimed at once; after one, a chest passed unclaimed
// is skipped.
template <typename Entry, typename Goal>
std::shared_ptr<Entry> NextUnclaimed(const std::optional<std::vector<std::shared_ptr<Entry>>>& schedule,
                                     const std::optional<std::vector<int>>& claimed, int current, Goal goal) {
    if (!schedule || schedule->empty()) return nullptr;
    if (!claimed || claimed->empty()) return schedule->front();
    // Schedule order decides, not the smallest goal. With goals 5, 10 and 20, a claim of 5 and a
    // current value of 12, the 10 is behind and 20 is returned; at a current value of 10 the 10
    // still counts.
    for (const auto& entry : *schedule)
        if (entry && !Contains(*claimed, goal(*entry)) && goal(*entry) >= current) return entry;
    return nullptr;
}

// The claim count picks the entry and sets its goal, written to whichever field the member pointer
// names. With 3 entries, an interval of 10 and 4 claimed, the index is 1 and the goal 50.
std::shared_ptr<ChestScheduleDataModel> Repeating(const std::optional<ChestRepeatingSchedule>& schedule, int claimed,
                                                  int interval, const char* intervalName,
                                                  int ChestScheduleDataModel::*goal) {
    if (!schedule || schedule->empty()) return nullptr;
    if (interval <= 0) {
        engine::Log::Error("[GetRepeatingChestQry][LX-704] " + std::string(intervalName) + " is " +
                           std::to_string(interval) + ": no repeating chest is offered");
        return nullptr;
    }
    // The length is made an int because an unsigned one would wrap a negative count to a huge
    // number before the remainder. As ints, a count of -1 with 3 entries gives index 2.
    const auto length = static_cast<int>(schedule->size());
    // A hand-edited save could hold a negative count; the index stays in range.
    const int index = ((claimed % length) + length) % length;
    const auto& entry = (*schedule)[static_cast<std::size_t>(index)];
    if (!entry) return nullptr;
    (*entry).*goal = interval * (claimed + 1);
    // The goal was written into the config's entry itself, so anyone still holding this entry from
    // an earlier call sees the new goal too.
    return entry;
}

}  // namespace

std::shared_ptr<ChestConfigDataModel> ChestsConfigInForce() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings ? settings->chestsConfig : nullptr;
}

std::shared_ptr<ChestLevelScheduleDataModel> GetNextUnclaimedLevelChestQry::Execute() {
    const auto config = EnabledConfig();
    if (!config || !config->levelChestConfig) return nullptr;
    // A level claim stores the levels completed, so a chest of level 5 claimed at 7 is not found
    // in the list; it drops out because 5 is below 7.
    return NextUnclaimed(config->levelChestConfig->initialSchedule,
                         ChestConfigProgressionService::ProgressionData()->levelChestsClaimed, LevelsCompleted(),
                         [](const ChestLevelScheduleDataModel& entry) { return entry.level; });
}

std::shared_ptr<ChestStarsScheduleDataModel> GetNextUnclaimedStarChestQry::Execute() {
    const auto config = EnabledConfig();
    if (!config || !config->starChestConfig) return nullptr;
    return NextUnclaimed(config->starChestConfig->initialSchedule,
                         ChestConfigProgressionService::ProgressionData()->startChestsClaimed, StarsCollected(),
                         [](const ChestStarsScheduleDataModel& entry) { return entry.stars; });
}

std::shared_ptr<ChestScheduleDataModel> GetRepeatingLevelChestQry::Execute() {
    const auto config = EnabledConfig();
    if (!config || !config->levelChestConfig) return nullptr;
    const auto& chest = *config->levelChestConfig;
    // The field chosen here also tells the kind of chest later: RecordClaim takes a repeating
    // chest with DynamicLevelIdx above 0 as a level chest and others as star chests.
    return Repeating(chest.repeatingSchedule, ChestConfigProgressionService::ProgressionData()->repeatingLevelRewardIdx,
                     chest.repeatingLevelInterval, "repeatingLevelInterval", &ChestScheduleDataModel::DynamicLevelIdx);
}

std::shared_ptr<ChestScheduleDataModel> GetRepeatingStarChestQry::Execute() {
    const auto config = EnabledConfig();
    if (!config || !config->starChestConfig) return nullptr;
    const auto& chest = *config->starChestConfig;
    return Repeating(chest.repeatingSchedule, ChestConfigProgressionService::ProgressionData()->repeatingStarsRewardIdx,
                     chest.repeatingStarsInterval, "repeatingStarsInterval", &ChestScheduleDataModel::DynamicStarIdx);
}

std::shared_ptr<ChestLevelScheduleDataModel> GetChestConfigForNextSeqQry::Execute() {
    const auto config = EnabledConfig();
    if (!config || !config->levelChestConfig || !config->levelChestConfig->initialSchedule) return nullptr;
    const int current = LevelsCompleted();
    for (const auto& entry : *config->levelChestConfig->initialSchedule)
        if (entry && entry->level >= current) return entry;
    return nullptr;
}

}  // namespace lexiburst
