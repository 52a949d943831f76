/*
 * Fills one list cell from a bot's or the player's row. SetData resets the look, lets ShowBot or
 * ShowPlayer store the texts and picture id in the cell's own strings, then writes those to the
 * widgets and raises OnDataSet. The strings are kept even where a widget is absent, so the
 * accessors work without any drawing.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_ctrl.h"

#include <utility>

#include "engine/core/log.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_tier_visual_data.h"
#include "meta/progress/profile/get_random_profile_picture_qry.h"
#include "meta/progress/profile/profile_visual_data_model.h"

namespace lexiburst {

void LeaderboardRecyclableCellCtrl::SetData(std::shared_ptr<LeaderboardProfileCellData> row) {
    _data = std::move(row);
    // The default look first, so a recycled cell never keeps a top row's.
    _topPlacement = false;
    // Both flags are cleared here because ShowBot and ShowPlayer only ever set them.
    _playerRow = false;
    ApplyLook(defaultColour, defaultNameTextProfile, defaultRankTextProfile, defaultFrame);
    // A null row stops here: it gets the default look, but no texts are written and no event is
    // raised.
    if (!_data) return;
    if (auto* bot = dynamic_cast<LeaderboardBotProfileCellData*>(_data.get()))
        ShowBot(*bot);
    else if (auto* player = dynamic_cast<LeaderboardPlayerProfileCellData*>(_data.get()))
        ShowPlayer(*player);
    ShowTexts();
    ShowPicture();
    // Raised last, so listeners find the cell's texts and flags already matching the row.
    OnDataSet.Raise(_data);
}

void LeaderboardRecyclableCellCtrl::OnEnable() {
    // The player may have chosen another picture while the row was away.
    if (auto* player = dynamic_cast<LeaderboardPlayerProfileCellData*>(_data.get())) {
        // The row is shared with the list, so a picture id written into it since SetData is picked
        // up here. Only the picture is redrawn; a cell without a row fails the cast and is left
        // alone.
        _picture = player->playerProfilePictureId;
        ShowPicture();
    }
}

void LeaderboardRecyclableCellCtrl::ShowBot(const LeaderboardBotProfileCellData& row) {
    _rank = std::to_string(row.DataIndex + 1);
    if (!row.BotData) return;
    const auto& bot = *row.BotData;
    _name = bot.name;
    // A bot with 12 league stars and 40 monthly stars shows 12 in a league list and 40 in the
    // other. A bot without a league shows its monthly stars in both.
    const int stars = row.isLeague && bot.league ? bot.league->leagueStars : bot.monthlyLeaderboard.leaderboardStars;
    _stars = std::to_string(stars);
    // A bot without a picture keeps the one the cell shows.
    if (!bot.profilePictureId.empty()) _picture = bot.profilePictureId;
    // This range check also guards the index into topPlacementFrames below: ranks 0 to 2 fit its
    // three entries, and rank 3 leaves with the default look.
    if (!row.isLeague || row.DataIndex < 0 || row.DataIndex > LeagueTopPlacementMaximum) return;
    // Set before the lookup, so topPlacement() is true even when the tier has no visual record and
    // the default look stays.
    _topPlacement = true;
    const std::string leagueID = bot.league ? bot.league->leagueID : std::string();
    const auto visual = GetLeagueTierVisualDataQry::Execute(leagueID);
    if (!visual) {
        engine::Log::Error("There is no visual data for leagueID: " + leagueID);
        return;
    }
    ApplyLook(visual->profileTopPlacementColour, visual->profileTopPlacementNameTextProfile,
              visual->profileTopPlacementRankTextProfile, topPlacementFrames[static_cast<std::size_t>(row.DataIndex)]);
}

void LeaderboardRecyclableCellCtrl::ShowPlayer(const LeaderboardPlayerProfileCellData& row) {
    _playerRow = true;
    _name = row.playerDisplayName;
    _rank = std::to_string(row.DataIndex + 1);
    _stars = std::to_string(row.starsEarned);
    _picture = row.playerProfilePictureId;
    // Replaces the default look whatever the rank, so the player's row does not take the
    // top-placement look.
    ApplyLook(playerColour, playerNameTextProfile, playerRankTextProfile, playerFrame);
}

void LeaderboardRecyclableCellCtrl::ApplyLook(const GradientColourContainer& colour, TextColorProfile& nameProfile,
                                              TextColorProfile& rankProfile,
                                              const std::shared_ptr<engine::Sprite>& frame) {
    colour.Apply(backgroundGradient.Get());
    if (auto* text = nameLabel.Get()) nameProfile.Apply(*text);
    if (auto* text = rankLabel.Get()) rankProfile.Apply(*text);
    // A null frame leaves the image's present sprite in place.
    if (auto* image = background.Get(); image && frame) image->sprite = frame;
}

void LeaderboardRecyclableCellCtrl::ShowTexts() {
    if (auto* text = nameLabel.Get()) text->SetText(_name);
    if (auto* text = rankLabel.Get()) text->SetText(_rank);
    if (auto* text = starsLabel.Get()) text->SetText(_stars);
}

void LeaderboardRecyclableCellCtrl::ShowPicture() {
    auto* image = profilePicture.Get();
    if (!image) return;
    const auto visual = GetProfileVisualDataQry::Execute();
    // An unknown picture leaves the one shown.
    if (auto picture = visual ? visual->GetProfilePicture(_picture) : nullptr) image->sprite = std::move(picture);
}

}  // namespace lexiburst
