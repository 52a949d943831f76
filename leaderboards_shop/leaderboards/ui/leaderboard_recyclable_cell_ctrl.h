#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/records/color_containers.h"
#include "foundation/records/text_color_profile.h"
#include "foundation/scroll/recyclable_scroll_rect.h"
#include "foundation/widgets/gradient4.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_profile_cell_data.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace lexiburst {

// One row of a leaderboards list: a bot or the player. The widgets are
// optional: a row without them keeps its texts only.
class LeaderboardRecyclableCellCtrl : public ICell {
public:
    // League ranks 0..2 wear their tier's top-placement look.
    static constexpr int LeagueTopPlacementMaximum = 2;

    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> rankLabel;
    engine::Ref<engine::Text> starsLabel;
    engine::Ref<engine::Image> profilePicture;
    engine::Ref<engine::Image> background;
    engine::Ref<Gradient4> backgroundGradient;

    // Every row's look first, then the player's or a top league row's.
    GradientColourContainer defaultColour;
    TextColorProfile defaultNameTextProfile;
    TextColorProfile defaultRankTextProfile;
    std::shared_ptr<engine::Sprite> defaultFrame;
    GradientColourContainer playerColour;
    TextColorProfile playerNameTextProfile;
    TextColorProfile playerRankTextProfile;
    std::shared_ptr<engine::Sprite> playerFrame;
    // The frames of league ranks 0, 1 and 2.
    std::array<std::shared_ptr<engine::Sprite>, LeagueTopPlacementMaximum + 1> topPlacementFrames;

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
    void ApplyLook(const GradientColourContainer& colour, TextColorProfile& nameProfile, TextColorProfile& rankProfile,
                   const std::shared_ptr<engine::Sprite>& frame);
    void ShowTexts();
    void ShowPicture();

    std::shared_ptr<LeaderboardProfileCellData> _data;
    std::string _name, _rank, _stars, _picture;
    bool _playerRow = false;
    bool _topPlacement = false;
};

}  // namespace lexiburst
