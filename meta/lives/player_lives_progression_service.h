#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/persistence/progression_data_model.h"
#include "foundation/persistence/progression_service_decl.h"
#include "foundation/persistence/save_files.h"
#include "host_bridge/ads/rate_limited_rewarded_video_ability_data_model.h"

namespace lexiburst {

// A running infinite-lives grant: an absolute start, so a change of time
// zone does not move its end.
class PlayerInfiniteLivesDataModel : public ProgressionDataModel {
public:
    std::int64_t startTime = 0;  // Unix seconds
    int durationMinutes = 0;

    static const engine::JsonFieldTable<PlayerInfiniteLivesDataModel>& JsonFields();
};

// The saved lives of the player.
class PlayerLivesProgressionDataModel : public ProgressionDataModel {
public:
    // Lives left; -1 until lives were first given.
    int playerLives = -1;
    // Start of the running refill period in local-clock ticks; none while
    // no refill runs.
    std::optional<std::int64_t> lastLivesUsedTime;
    // A failed level offered a revive and its life has not been charged yet.
    bool pendingLifeLossFromLevel = false;
    // None while no grant runs.
    std::shared_ptr<PlayerInfiniteLivesDataModel> infiniteLives;
    // Rewarded videos watched today for lives.
    std::shared_ptr<RateLimitedRewardedVideoAbilityDataModel> dailyRewardedVideoAbility;

    void Initialise() override;
    void Validate() override;
    void RestoreDaily();
    // A spent life starts a refill period unless one runs already.
    void OnLifeLost();
    // A life that came starts a new full period while lives are short.
    void OnLifeGained();

    static const engine::JsonFieldTable<PlayerLivesProgressionDataModel>& JsonFields();
};

// Compiled once, in player_lives_progression_service.cpp.
extern template class ProgressionService<PlayerLivesProgressionDataModel>;

// Holds the lives save for the whole run; the first touch loads it (or
// creates and writes a fresh one). Main thread only.
struct PlayerLivesProgressionService {
    static constexpr std::string_view DataDirectoryPath = SaveFiles::PlayerLives.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::PlayerLives.fileName;

    static ::lexiburst::ProgressionService<PlayerLivesProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<PlayerLivesProgressionDataModel>& ProgressionData();
};

}  // namespace lexiburst
