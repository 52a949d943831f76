#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "foundation/scroll/recyclable_scroll_rect.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_profile_cell_data.h"

namespace lexiburst {

// One row of a leaderboards list: a bot or the player.
class LeaderboardRecyclableCellCtrl : public ICell {
public:
    // Raised with the row after it is shown.
    engine::Event<const std::shared_ptr<LeaderboardProfileCellData>&> OnDataSet;

    void SetData(std::shared_ptr<LeaderboardProfileCellData> row);
    void OnEnable() override;

    const std::shared_ptr<LeaderboardProfileCellData>& Data() const { return _data; }
    const std::string& nameText() const { return _name; }
    const std::string& rankText() const { return _rank; }
    const std::string& starsText() const { return _stars; }
    const std::string& pictureId() const { return _picture; }
    bool isPlayerRow() const { return _playerRow; }
    bool topPlacement() const { return _topPlacement; }

private:
    void ShowBot(const LeaderboardBotProfileCellData& row);
    void ShowPlayer(const LeaderboardPlayerProfileCellData& row);

    std::shared_ptr<LeaderboardProfileCellData> _data;
    std::string _name, _rank, _stars, _picture;
    bool _playerRow = false;
    bool _topPlacement = false;
};

}  // namespace lexiburst
