/*
 * Loads the packaged visual databases, looks up the boost's record by its database and record ids,
 * and follows the icon name into the sprite atlas, so that record and atlas cannot drift apart
 * unnoticed.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "meta/rewards/timed_reward_boost_visual_data.h"
#include "presentation/visual_data/visual_data_queries.h"
#include "presentation/visual_data/visual_database_index.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class TimedRewardBoostVisualDataTest : public test::EngineTest {};

TEST_F(TimedRewardBoostVisualDataTest, ThePackagedLookNamesTheBoostIconOfTheRewardsAtlas) {
    // The query below is handed ids and no database, so the manager component holding the loaded
    // index has to exist first.
    engine::SceneObject::Create("VisualDatabases")
        ->AddComponent<VisualDatabaseScriptableObjectManager>()
        ->visualDatabase = VisualDatabaseIndex::LoadLogged();
    const auto look = GetVisualDataQry::Execute<TimedRewardBoostVisualData>(TimedRewardBoostVisualData::DatabaseID,
                                                                             TimedRewardBoostVisualData::RecordID);
    // Fatal, because the record is read through on the next line.
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->icon, "reward_boost");

    const auto atlas = engine::SpriteAtlas::Load(TimedRewardBoostVisualData::SpriteAtlas);
    ASSERT_NE(atlas, nullptr);
    // The icon is a plain name that nothing ties to the atlas at compile time; renaming it on one
    // side would surface here as a null sprite.
    const auto sprite = atlas->GetSprite(look->icon);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "reward_boost");
}

}  // namespace
}  // namespace lexiburst
