/*
 * Exercises the tile pool through the shared tile fixture: what a tile carries over from one use
 * to the next, where its colour comes from, when the pool is built, and what release does once the
 * pool is gone. Tiles come from GetTile, whose first call builds the pool, so pool settings have
 * to be in place before it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "round/missions/mission.h"
#include "tests/board/tiles_test_helpers.h"

namespace lexiburst {
namespace {

class TilesPoolTest : public test::TilesTest {};

TEST_F(TilesPoolTest, AReleasedTileComesBackClean) {
    TileCell* cell = BoundCell(0, 0);
    Tile* tile = cell->Item();
    tile->SelectFirst();
    tile->TileHighlightCtrl()->Highlight(WordState::Correct);
    tile->TileClearCtrl()->ClearCalculating = true;
    tile->TileClearCtrl()->ClearPending = true;
    tile->MissionMatchingCtrl()->currentMatchedMissions.push_back(std::make_shared<LetterMission>("a", 1));
    tile->transform().localScale = engine::Vector3(2, 2, 2);
    tile->DisplayParent().localScale = engine::Vector3(0.5f, 0.5f, 1);
    // Kept past the release so that the write at the end goes to the data the tile used to show.
    auto oldData = tile->TileData();

    cell->DestroyItem();
    cell->PlaceItem(nullptr);
    Tile* again = GetTile();

    // The checks below mean something only for the same object, as a tile never used before could
    // pass them too.
    ASSERT_EQ(again, tile) << "the last released tile is handed out first";
    EXPECT_TRUE(again->sceneObject()->activeSelf());
    EXPECT_EQ(again->Cell(), nullptr);
    EXPECT_EQ(again->TileData(), nullptr);
    EXPECT_FALSE(again->Selected());
    EXPECT_EQ(again->TileHighlightCtrl()->CurrentState(), WordState::None);
    EXPECT_FALSE(again->TileClearCtrl()->ClearCalculating);
    EXPECT_FALSE(again->TileClearCtrl()->ClearPending);
    EXPECT_TRUE(again->MissionMatchingCtrl()->currentMatchedMissions.empty());
    EXPECT_EQ(again->transform().localScale, engine::Vector3::one());
    EXPECT_EQ(again->DisplayParent().localScale, engine::Vector3::one());

    // The old data no longer reaches the tile.
    oldData->SetLetterData(LetterData{"x", 8, "test"});
    EXPECT_EQ(again->TileData(), nullptr);
}

TEST_F(TilesPoolTest, ATakenTileIsSetUpFromTheCurrentConfigs) {
    wordGameConfig->tileColourConfig = std::make_shared<TileColourConfigDataModel>();
    wordGameConfig->tileColourConfig->defaultTileVisuals = std::make_shared<TileVisualConfigDataModel>();
    wordGameConfig->tileColourConfig->defaultTileVisuals->tileColour = SerializableColor("#FF0000");
    Tile* tile = GetTile();
    EXPECT_EQ(tile->TileColourVisualCtrl()->MeshColor(), (engine::Color{1, 0, 0, 1}));

    wordGameConfig->tileColourConfig->defaultTileVisuals->tileColour = SerializableColor("#0000FF");
    // The config was changed in place, so this event is what makes the tile already taken read its
    // colour again.
    GameEvents::LevelConfigLoaded.Raise();
    EXPECT_EQ(tile->TileColourVisualCtrl()->MeshColor(), (engine::Color{0, 0, 1, 1}));
}

TEST_F(TilesPoolTest, ReadingThePoolBeforeStartMakesAndWarmsItOnce) {
    pool->poolConfig->preWarmCount = 3;
    EXPECT_EQ(pool->Pool().CountInactive(), 3);
    EXPECT_EQ(pool->poolConfig->name, "Tile Pool");
    // Start runs in this frame and must not warm a second batch, which would leave 6.
    StepFrame();
    EXPECT_EQ(pool->Pool().CountInactive(), 3);
    EXPECT_EQ(GetTile()->sceneObject()->name(), "Tile_2");
}

TEST_F(TilesPoolTest, ATileWhosePoolIsGoneIsDestroyedOnRelease) {
    Tile* tile = GetTile();
    engine::Ref<Tile> ref(tile);
    // Moved out from under the pool's object, which is also the tiles' container, so that
    // destroying it does not take the tile along.
    tile->sceneObject()->SetParent(nullptr);
    engine::Destroy(pool->sceneObject());
    StepFrame();
    ASSERT_TRUE(ref);
    tile->Release();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace lexiburst
