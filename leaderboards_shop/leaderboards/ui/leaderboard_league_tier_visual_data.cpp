/*
 * Binds a tier's visual record to its JSON fields and resolves its sprite names. Records come from
 * the leaderboards visual database by league id, while sprites come from one atlas shared by every
 * record, so a record holds only the sprite's name.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_tier_visual_data.h"

#include "engine/json/json.h"
#include "engine/media/lazy_sprite_atlas.h"
#include "engine/media/sprite_atlas.h"
#include "foundation/records/gradient_colour_container_json.h"
#include "leaderboards_shop/leaderboards/leaderboard_constants.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {
namespace {

engine::LazySpriteAtlas atlas{LeaderboardLeagueTierVisualData::SpriteAtlas};

}  // namespace

const engine::JsonFieldTable<LeaderboardLeagueTierVisualData>& LeaderboardLeagueTierVisualData::JsonFields() {
    using M = LeaderboardLeagueTierVisualData;
    using engine::JsonField;
    // Built on the first call and kept for the rest of the run, which makes the returned reference
    // lasting. The base record's fields are joined in, so one table reads the whole record.
    static const auto table = engine::MakeJsonFields<M>(
        VisualDataModel::JsonFields(), JsonField("tierIcon", &M::tierIcon),
        JsonField<GradientColoursCodec>("leagueColour", &M::leagueColour),
        JsonField<GradientColoursCodec>("profileTopPlacementColour", &M::profileTopPlacementColour),
        JsonField("profileTopPlacementNameTextProfile", &M::profileTopPlacementNameTextProfile),
        JsonField("profileTopPlacementRankTextProfile", &M::profileTopPlacementRankTextProfile));
    return table;
}

std::shared_ptr<engine::Sprite> LeaderboardLeagueTierVisualData::LoadSprite(std::string_view spriteName) {
    // An empty name gives null without asking the atlas for anything.
    return spriteName.empty() ? nullptr : atlas.Get(spriteName);
}

std::shared_ptr<engine::Sprite> LeaderboardLeagueTierVisualData::TierIcon() const { return LoadSprite(tierIcon); }

std::shared_ptr<LeaderboardLeagueTierVisualData> GetLeagueTierVisualDataQry::Execute(std::string_view leagueID) {
    // The key picks the database and the league id picks the record in it.
    return GetVisualDataQry::Execute<LeaderboardLeagueTierVisualData>(LeaderboardConstants::LeaderboardsVisualDatabaseKey,
                                                                      leagueID);
}

}  // namespace lexiburst
