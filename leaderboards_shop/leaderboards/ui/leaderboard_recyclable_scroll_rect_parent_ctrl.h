#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_base_recyclable_scroll_rect_ctrl.h"

namespace lexiburst {

// The three rows lists as built from one model.
struct LeaderboardRows {
    std::vector<std::shared_ptr<LeaderboardProfileCellData>> global, local, league;
    std::shared_ptr<LeaderboardPlayerProfileCellData> globalPlayer, localPlayer, leaguePlayer;
};

// Builds the global, local and league lists from the saved model and hands
// them to their list controllers.
class LeaderboardRecyclableScrollRectParentCtrl : public engine::Behaviour {
public:
    engine::Ref<LeaderboardBaseRecyclableScrollRectCtrl> globalLeaderboardScrollRect;
    engine::Ref<LeaderboardBaseRecyclableScrollRectCtrl> localLeaderboardScrollRect;
    engine::Ref<LeaderboardBaseRecyclableScrollRectCtrl> leagueLeaderboardScrollRect;

    // Rebuilds the lists when a run changed the model since the last build,
    // else only refreshes the player's picture.
    void InitialiseData();

    // The lists of `data` (unchanged): bots sorted by stars, global and local
    // cut to `shownAmount` unless `debugFlag`, the player placed in each.
    static LeaderboardRows BuildRows(const LeaderboardProgressionDataModel& data, int shownAmount, bool debugFlag,
                                     const std::string& playerPictureId);
    // Puts `player` before the first bot whose stars are at most the player's,
    // renumbering from there; leaves it out when no bot qualifies unless
    // `debugFlag`, when it goes last.
    static void AddUserProfile(std::vector<std::shared_ptr<LeaderboardProfileCellData>>& rows,
                               const std::shared_ptr<LeaderboardPlayerProfileCellData>& player, bool debugFlag);

    const LeaderboardRows& rows() const { return _rows; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();
    void RefreshPictures();

    LeaderboardRows _rows;
    bool _built = false;
    engine::Subscription _simulationUpdate, _debugChanged, _profileChanged;
};

}  // namespace lexiburst
