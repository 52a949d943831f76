#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_ctrl.h"

#include <utility>


namespace lexiburst {

namespace {
// League ranks 0..2 wear their tier's top-placement colours.
constexpr int LeagueTopPlacementMaximum = 2;
}  // namespace

void LeaderboardRecyclableCellCtrl::SetData(std::shared_ptr<LeaderboardProfileCellData> row) {
    _data = std::move(row);
    // The default look first, so a recycled cell never keeps a top row's.
    _topPlacement = false;
    _playerRow = false;
    if (!_data) return;
    if (auto* bot = dynamic_cast<LeaderboardBotProfileCellData*>(_data.get()))
        ShowBot(*bot);
    else if (auto* player = dynamic_cast<LeaderboardPlayerProfileCellData*>(_data.get()))
        ShowPlayer(*player);
    OnDataSet.Raise(_data);
}

void LeaderboardRecyclableCellCtrl::OnEnable() {
    if (auto* player = dynamic_cast<LeaderboardPlayerProfileCellData*>(_data.get()))
        _picture = player->playerProfilePictureId;
}

void LeaderboardRecyclableCellCtrl::ShowBot(const LeaderboardBotProfileCellData& row) {
    _rank = std::to_string(row.DataIndex + 1);
    if (!row.BotData) return;
    const auto& bot = *row.BotData;
    _name = bot.name;
    const int stars = row.isLeague && bot.league ? bot.league->leagueStars : bot.monthlyLeaderboard.leaderboardStars;
    _stars = std::to_string(stars);
    // A bot without a picture keeps the one the cell shows.
    if (!bot.profilePictureId.empty()) _picture = bot.profilePictureId;
    if (row.isLeague && row.DataIndex <= LeagueTopPlacementMaximum) _topPlacement = true;
}

void LeaderboardRecyclableCellCtrl::ShowPlayer(const LeaderboardPlayerProfileCellData& row) {
    _playerRow = true;
    _name = row.playerDisplayName;
    _rank = std::to_string(row.DataIndex + 1);
    _stars = std::to_string(row.starsEarned);
    _picture = row.playerProfilePictureId;
}

}  // namespace lexiburst
