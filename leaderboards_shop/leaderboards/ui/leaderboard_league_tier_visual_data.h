#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/records/color_containers.h"
#include "foundation/records/text_color_profile.h"
#include "presentation/visual_data/visual_data_model.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace lexiburst {

// How a league tier shows: its badge, the colours of its title, and the look
// of the top rows of its league list. One record per tier in the
// "leaderboards" database, under the tier's leagueID; the badges are drawn
// in the leaderboards' atlas.
struct LeaderboardLeagueTierVisualData : VisualDataModel {
    static constexpr std::string_view SpriteAtlas = "Sprites/leaderboards";

    // As authored under "tierIcon": a sprite of the atlas.
    std::string tierIcon;
    GradientColourContainer leagueColour;
    GradientColourContainer profileTopPlacementColour;
    TextColorProfile profileTopPlacementNameTextProfile;
    TextColorProfile profileTopPlacementRankTextProfile;

    // The badge; null when the atlas or the sprite is missing.
    std::shared_ptr<engine::Sprite> TierIcon() const;
    // A sprite of the leaderboards' atlas, read once per run; null when missing.
    static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view spriteName);

    static const engine::JsonFieldTable<LeaderboardLeagueTierVisualData>& JsonFields();
};

// The look of a tier; none when it has none.
struct GetLeagueTierVisualDataQry {
    static std::shared_ptr<LeaderboardLeagueTierVisualData> Execute(std::string_view leagueID);
};

}  // namespace lexiburst
