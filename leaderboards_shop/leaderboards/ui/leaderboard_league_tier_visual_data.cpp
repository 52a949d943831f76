#include "leaderboards_shop/leaderboards/ui/leaderboard_league_tier_visual_data.h"

#include "engine/core/reset_registry.h"
#include "engine/json/json.h"
#include "engine/media/sprite_atlas.h"
#include "foundation/records/gradient_colour_container_json.h"
#include "leaderboards_shop/leaderboards/leaderboard_constants.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {
namespace {

std::shared_ptr<engine::SpriteAtlas> atlas;
bool atlasLoaded = false;
const bool kReset = engine::ResetRegistry::Register([] {
    atlas.reset();
    atlasLoaded = false;
});

}  // namespace

const engine::JsonFieldTable<LeaderboardLeagueTierVisualData>& LeaderboardLeagueTierVisualData::JsonFields() {
    using M = LeaderboardLeagueTierVisualData;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        VisualDataModel::JsonFields(), JsonField("tierIcon", &M::tierIcon),
        JsonField<GradientColoursCodec>("leagueColour", &M::leagueColour),
        JsonField<GradientColoursCodec>("profileTopPlacementColour", &M::profileTopPlacementColour),
        JsonField("profileTopPlacementNameTextProfile", &M::profileTopPlacementNameTextProfile),
        JsonField("profileTopPlacementRankTextProfile", &M::profileTopPlacementRankTextProfile));
    return table;
}

std::shared_ptr<engine::Sprite> LeaderboardLeagueTierVisualData::LoadSprite(std::string_view spriteName) {
    (void)kReset;
    if (!atlasLoaded) {
        atlasLoaded = true;
        atlas = engine::SpriteAtlas::Load(SpriteAtlas);
    }
    return atlas && !spriteName.empty() ? atlas->GetSprite(spriteName) : nullptr;
}

std::shared_ptr<engine::Sprite> LeaderboardLeagueTierVisualData::TierIcon() const { return LoadSprite(tierIcon); }

std::shared_ptr<LeaderboardLeagueTierVisualData> GetLeagueTierVisualDataQry::Execute(std::string_view leagueID) {
    return GetVisualDataQry::Execute<LeaderboardLeagueTierVisualData>(LeaderboardConstants::LeaderboardsVisualDatabaseKey,
                                                                      leagueID);
}

}  // namespace lexiburst
