/*
 * Turns the saved leaderboard model into three ranked row lists and passes each to its list
 * controller. BuildRows makes the bot rows in star order, and AddUserProfile then puts the
 * player's row among them and numbers the rows; both work from their arguments and not from this
 * object. A rebuild comes from a simulation update, a change of the debug flag, or InitialiseData
 * when the dirty flag is set or nothing was built yet. A profile change only rewrites the picture
 * on the player rows kept in _rows.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_scroll_rect_parent_ctrl.h"

#include <algorithm>

#include "debug/events/debug_events.h"
#include "debug/state/debug_state.h"
#include "engine/core/log.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/progress/profile/profile_events.h"

namespace lexiburst {

namespace {

using BotPtr = std::shared_ptr<LeaderboardBotProgressionDataModel>;
using Rows = std::vector<std::shared_ptr<LeaderboardProfileCellData>>;

std::string PlayerPictureId() {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    return stats ? stats->playerProfileImageName : std::string();
}

// The star count a row is ranked by: the player's own, or the bot's league or monthly stars
// depending on isLeague. A row without a bot, or a league row whose bot has no league, counts as
// 0.
int RowStars(const LeaderboardProfileCellData& row) {
    if (auto* player = dynamic_cast<const LeaderboardPlayerProfileCellData*>(&row)) return player->starsEarned;
    auto* bot = dynamic_cast<const LeaderboardBotProfileCellData*>(&row);
    if (!bot || !bot->BotData) return 0;
    if (row.isLeague) return bot->BotData->league ? bot->BotData->league->leagueStars : 0;
    return bot->BotData->monthlyLeaderboard.leaderboardStars;
}

Rows BotRows(const std::vector<BotPtr>& bots, bool isLeague) {
    Rows rows;
    rows.reserve(bots.size() + 1);
    for (const auto& bot : bots) {
        auto row = std::make_shared<LeaderboardBotProfileCellData>();
        row->BotData = bot;
        row->isLeague = isLeague;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::shared_ptr<LeaderboardPlayerProfileCellData> PlayerRow(int stars, bool isLeague, const std::string& picture) {
    auto row = std::make_shared<LeaderboardPlayerProfileCellData>();
    row->starsEarned = stars;
    row->isLeague = isLeague;
    row->playerProfilePictureId = picture;
    return row;
}

}  // namespace

void LeaderboardRecyclableScrollRectParentCtrl::AddUserProfile(Rows& rows,
                                                               const std::shared_ptr<LeaderboardPlayerProfileCellData>& player,
                                                               bool debugFlag) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->DataIndex = static_cast<int>(i);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The bots are in falling star order, so the first one not above the player marks the
        // place. With bots at 50, 30 and 10 and a player at 30, the player takes index 1 and the
        // last two bots move to 2 and 3; on a tie the player goes first.
        if (RowStars(*rows[i]) > player->starsEarned) continue;
        player->DataIndex = static_cast<int>(i);
        for (std::size_t j = i; j < rows.size(); ++j) rows[j]->DataIndex = static_cast<int>(j + 1);
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i), player);
        return;
    }
    // Reached when every bot has more stars than the player, or when there are no bots.
    if (!debugFlag) return;
    player->DataIndex = static_cast<int>(rows.size());
    rows.push_back(player);
}

LeaderboardRows LeaderboardRecyclableScrollRectParentCtrl::BuildRows(const LeaderboardProgressionDataModel& data,
                                                                     int shownAmount, bool debugFlag,
                                                                     const std::string& playerPictureId) {
    std::vector<BotPtr> all, league;
    all.reserve(data.bots.size());
    for (const auto& [guid, bot] : data.bots)
        if (bot) all.push_back(bot);
    if (data.league) {
        for (const auto& guid : data.league->botsInLeague) {
            auto found = data.bots.find(guid);
            if (found == data.bots.end() || !found->second) continue;
            // The league sort below reads league->leagueStars, so a bot without a league must not
            // get that far.
            if (!found->second->league) {
                engine::Log::Error(guid + " has a null league, but is considered part of the players league!");
                continue;
            }
            league.push_back(found->second);
        }
    }

    // Stable, so bots of equal stars keep the order they were added in.
    std::stable_sort(all.begin(), all.end(), [](const BotPtr& a, const BotPtr& b) {
        return a->monthlyLeaderboard.leaderboardStars > b->monthlyLeaderboard.leaderboardStars;
    });
    std::vector<BotPtr> local;
    // Filtered from the full sorted list before any cut, so local bots ranked below the global cut
    // still count, already in order.
    std::copy_if(all.begin(), all.end(), std::back_inserter(local), [](const BotPtr& bot) { return bot->isLocal; });
    std::stable_sort(league.begin(), league.end(),
                     [](const BotPtr& a, const BotPtr& b) { return a->league->leagueStars > b->league->leagueStars; });
    if (!debugFlag) {
        // A negative amount counts as 0. The cut comes before the player is added, so an amount of
        // 3 can give 4 rows; the league list is not cut.
        const auto keep = static_cast<std::size_t>(std::max(0, shownAmount));
        if (all.size() > keep) all.resize(keep);
        if (local.size() > keep) local.resize(keep);
    }

    LeaderboardRows rows;
    rows.global = BotRows(all, false);
    rows.local = BotRows(local, false);
    rows.league = BotRows(league, true);
    // A separate row for each list, because the player's DataIndex can differ between them.
    rows.globalPlayer = PlayerRow(data.monthlyLeaderboardStarsEarned, false, playerPictureId);
    rows.localPlayer = PlayerRow(data.monthlyLeaderboardStarsEarned, false, playerPictureId);
    rows.leaguePlayer = PlayerRow(data.league ? data.league->starsEarned : 0, true, playerPictureId);
    AddUserProfile(rows.global, rows.globalPlayer, debugFlag);
    AddUserProfile(rows.local, rows.localPlayer, debugFlag);
    AddUserProfile(rows.league, rows.leaguePlayer, debugFlag);
    return rows;
}

void LeaderboardRecyclableScrollRectParentCtrl::InitialiseData() {
    if (!LeaderboardsSimulationState::SimulationDirty.load() && _built) {
        RefreshPictures();
        return;
    }
    Rebuild();
}

void LeaderboardRecyclableScrollRectParentCtrl::Rebuild() {
    // Only the main-thread model: a run works on its own copy until its end
    // step swaps the result in, so a half-run is never shown.
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    // With no model the dirty flag and _built stay as they are, so a build that is due stays due.
    if (!data) return;
    // Cleared before the lists are built, so a mark set during the build is kept for the next
    // InitialiseData.
    LeaderboardsSimulationState::SimulationDirty.store(false);
    const auto& config = LeaderboardsConfigState::Config();
    // Without a config, 0 empties global and local unless the debug flag is on, and an empty list
    // takes no player either.
    const int shownAmount = config ? config->botsConfig.shownAmount : 0;
    _rows = BuildRows(*data, shownAmount, DebugState::DebugLeaderboardsEnabled(), PlayerPictureId());
    if (auto* list = globalLeaderboardScrollRect.Get()) list->SetData(_rows.global);
    if (auto* list = localLeaderboardScrollRect.Get()) list->SetData(_rows.local);
    if (auto* list = leagueLeaderboardScrollRect.Get()) list->SetData(_rows.league);
    _built = true;
}

void LeaderboardRecyclableScrollRectParentCtrl::RefreshPictures() {
    const std::string picture = PlayerPictureId();
    // These are the same objects the lists in _rows hold, so no rebuild is needed; all three are
    // null before the first build.
    for (auto* player : {_rows.globalPlayer.get(), _rows.localPlayer.get(), _rows.leaguePlayer.get()})
        if (player) player->playerProfilePictureId = picture;
}

void LeaderboardRecyclableScrollRectParentCtrl::OnEnable() {
    _simulationUpdate = LeaderboardEvents::SimulationUpdate.Add([this] { Rebuild(); });
    _debugChanged = DebugEvents::OnLeaderboardDebugEnabledChanged.Add([this] { Rebuild(); });
    _profileChanged = ProfileEvents::PlayerProfileChanged.Add([this] { RefreshPictures(); });
}

void LeaderboardRecyclableScrollRectParentCtrl::OnDisable() {
    _simulationUpdate = {};
    _debugChanged = {};
    _profileChanged = {};
}

}  // namespace lexiburst
