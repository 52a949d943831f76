/*
 * Closes the books on a round: checks that it belongs to a known level, credits the stars of a win
 * and hands the round's figures to the host's analytics. Execute is the outer shell that logs what
 * Send throws, and Send works in a fixed order of guards, stars, sent mark and event. The mark is
 * static and holds until ResetForNewRound or the registered reset clears it. The figures come from
 * shared round state, so the call has to come before the next level start resets them.
 */
#include "round/stats/send_game_end_analytics.h"

#include <exception>
#include <optional>

#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "engine/core/log.h"
#include "foundation/config/game_settings_config_state.h"
#include "host_bridge/host/host_builder.h"
#include "meta/levels/chapters_state.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/level/gameplay_timer_manager.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/level_progression_service.h"
#include "round/stats/add_stars_collected_cmd.h"
#include "round/stats/calculate_active_level_stars_qry.h"
#include "round/stats/game_stats.h"

namespace lexiburst {
namespace {

constexpr const char* Tag = "[SendGameEndEvent][LX-293] -> ";
// Results are compared as exact text, so "Success" with a capital would earn no stars and get no
// win or lose value.
constexpr const char* Success = "success";
constexpr const char* Failed = "failed";

// Missing settings or a missing dynamic-difficulty section count as switched off.
bool DynamicDifficultyEnabled() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings && settings->dynamicDifficultyConfig && settings->dynamicDifficultyConfig->enabled;
}

// The difficulty key the level was given; none when dynamic difficulty is
// off, the level has no record or no key, or the record cannot be read.
std::optional<std::string> DifficultyAdjustment(int levelIndex) {
    if (!DynamicDifficultyEnabled()) return std::nullopt;
    // A failure here costs the event only this one field. Without the catch it would reach Execute
    // after the round was marked as sent, and the whole event would be lost.
    try {
        const auto& progression = ChapterProgressionService::ProgressionData();
        if (!progression) return std::nullopt;
        const auto it = progression->encounteredLevelsData.find(levelIndex);
        if (it == progression->encounteredLevelsData.end() || !it->second || !it->second->dynamicDifficultyData)
            return std::nullopt;
        const std::string& key = it->second->dynamicDifficultyData->difficultyAssigned;
        if (key.empty()) return std::nullopt;
        return key;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Gives the win or lose wording that travels in the event beside the raw result.
std::optional<std::string> ArgumentValue(const std::string& result) {
    if (result == Success) return "win";
    if (result == Failed) return "lose";
    engine::Log::Error("TODO: " + result);
    return std::nullopt;
}

// Without a stats record the count is 0, so the event can still go out.
int GamesPlayed() {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    return stats ? stats->gamesPlayed : 0;
}

float GameTime() {
    const GameplayTimerManager* timer = GameplayTimerManager::Instance();
    return timer ? timer->GetGameTime() : 0.0f;
}

// Stars are credited for a win only: a given-up or restarted round would
// otherwise farm the stars its moves left over would buy.
void CreditStars(const std::string& result) {
    const int stars = result == Success ? CalculateActiveLevelStarsQry::Execute() : 0;
    // Written even when it is 0, because Send reads the figure back from here for the event; the
    // stars must be settled before the event is built.
    GameStats::RoundStatsData.starsCollected = stars;
    if (stars > 0) AddStarsCollectedCmd::Execute(stars);
}

}  // namespace

// Standard exceptions end here in the log, so a failing record does not stop the code that ends
// the round.
void SendGameEndAnalytics::Execute(const std::string& gameEndResult) {
    try {
        Send(gameEndResult);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SendGameEndEvent] -> ") + e.what());
    }
}

void SendGameEndAnalytics::Send(const std::string& gameEndResult) {
    engine::Log::Info(std::string(Tag) + "gameEndResult: " + gameEndResult);
    const int moveCount = LevelMovesState::MovesMade();
    const float gameLength = GameTime();

    // Stands before CreditStars, so a repeated call neither sends nor credits again: a win worth 3
    // stars adds 3 even if reported twice.
    if (_roundRecordSent) {
        engine::Log::Info(std::string(Tag) + "the round's record was already sent");
        return;
    }
    const int levelIndex = LevelState::ActiveLevelIndex;
    // Tested before the cast to size_t below, which would turn -1 into a huge index. This return
    // and the level checks after it leave the mark unset, so a later call in the same round may
    // still send.
    if (levelIndex < 0) return;

    const auto& rawLevels = ChaptersState::RawLevelsData;
    if (rawLevels.empty()) {
        engine::Log::Warning(std::string(Tag) + "RawLevelsData is empty");
        return;
    }
    if (static_cast<std::size_t>(levelIndex) >= rawLevels.size()) {
        engine::Log::Warning(std::string(Tag) + "activeLevelIdx (" + std::to_string(levelIndex) +
                          ") >= ChaptersState.RawLevelsData.Count (" + std::to_string(rawLevels.size()) + ")");
        return;
    }
    const auto wrapper = rawLevels[static_cast<std::size_t>(levelIndex)];
    if (!wrapper) {
        engine::Log::Warning(std::string(Tag) + "rawLevelsData is null");
        return;
    }

    CreditStars(gameEndResult);
    // Set before the event is built, so an exception further down cannot lead to a second credit;
    // the event is then not tried again for this round.
    _roundRecordSent = true;

    // Move limit and grid size fall back on the active level when the wrapper has no data, but the
    // level id does not and stays empty.
    const auto level = wrapper->Data ? wrapper->Data : LevelState::ActiveLevel();
    const std::string levelId = wrapper->Data ? wrapper->Data->name : std::string();
    const int moveLimit = level ? level->maxMoves : 0;
    // Rows come first: 5 rows and 6 columns give "5x6", and "0x0" means that no level was found.
    const std::string gridSize =
        level ? std::to_string(level->gridSize.rows) + "x" + std::to_string(level->gridSize.cols) : "0x0";
    const auto& stats = GameStats::RoundStatsData;
    const auto argumentValue = ArgumentValue(gameEndResult);

    HostBuilder* builder = HostBuilder::Instance();
    const auto analytics = builder ? builder->Analytics() : nullptr;
    // The stars are credited and the round is marked by now, so a host without analytics misses
    // only the event.
    if (!analytics) return;
    // The round id is looked up in the saved session and then in the revive cache, so one of them
    // must still hold the session here, or the event carries no id.
    analytics->SendWordGame_GameEndEvent(
        bfn::AnalyticsContentData(), ChaptersState::CurrentChapterId, wrapper->BankId, levelId, wrapper->Number,
        GetGameRoundIdQry::Execute(), GamesPlayed(), gameEndResult, wrapper->ContentHash, gameLength, moveCount,
        static_cast<int>(LevelScoreState::LongestWord().size()), moveLimit, stats.starsCollected, stats.maxCombo,
        gridSize, DifficultyAdjustment(levelIndex), argumentValue);
}

}  // namespace lexiburst
