/*
 * Checks that the packaged look for infinite lives can be found in the visual database and that
 * the icon it names exists in its sprite atlas. The two are separate resources joined only by the
 * icon's name, so renaming it in one of them breaks the link.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "meta/lives/infinite_lives_visual_data.h"
#include "presentation/visual_data/visual_data_queries.h"
#include "presentation/visual_data/visual_database_index.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class InfiniteLivesVisualDataTest : public test::EngineTest {};

TEST_F(InfiniteLivesVisualDataTest, ThePackagedLookNamesTheInfiniteHeartOfTheBoardAtlas) {
    // The manager has to hold the loaded database before the query runs, since the query is given
    // only the two ids and no database.
    engine::SceneObject::Create("VisualDatabases")
        ->AddComponent<VisualDatabaseScriptableObjectManager>()
        ->visualDatabase = VisualDatabaseIndex::LoadLogged();
    const auto look = GetVisualDataQry::Execute<InfiniteLivesVisualData>(InfiniteLivesVisualData::DatabaseID,
                                                                          InfiniteLivesVisualData::RecordID);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->icon, "infinite_heart");

    // The sidecar places the sprite; the picture itself needs no decoder here.
    const auto atlas = engine::SpriteAtlas::Load(InfiniteLivesVisualData::SpriteAtlas);
    ASSERT_NE(atlas, nullptr);
    // The lookup uses the name from the record, not a literal, so it tests the link itself.
    const auto sprite = atlas->GetSprite(look->icon);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "infinite_heart");
}

}  // namespace
}  // namespace lexiburst
