#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/gameplay_tile_templates.h"
#include "board/tiles/tile_flipper_ctrl.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::TileFlipperCtrl;
using lexiburst::test::EngineTest;

// The board's tiles turn over with the flips authored in the tile flip
// database: the display narrows to an edge mid-turn, its back facing away
// once past it, and the face shows square at the end.
class GameplayTileFlipTest : public EngineTest {
protected:
    void SetUp() override {
        tile = engine::Instantiate(lexiburst::app::GameplayTileTemplate());
        flipper = tile->GetComponent<TileFlipperCtrl>();
        ASSERT_TRUE(flipper);
        display = flipper->visualParent.Get();
        ASSERT_TRUE(display);
    }
    // How wide the display is drawn: the renderer projects along z.
    float Width() const { return std::fabs(display->transform().right().x); }

    engine::SceneObject* tile = nullptr;
    TileFlipperCtrl* flipper = nullptr;
    engine::SceneObject* display = nullptr;
};

TEST_F(GameplayTileFlipTest, TheTemplateTakesItsFlipsFromTheAuthoredDatabase) {
    EXPECT_FLOAT_EQ(flipper->flipToFrontTweenData.duration, 0.3f);
    EXPECT_FLOAT_EQ(flipper->flipToBackTweenData.duration, 0.3f);
    EXPECT_EQ(flipper->flipToBackTweenData.endValue, (engine::Vector3{0, 180, 0}));
    EXPECT_FLOAT_EQ(flipper->scaleTweenData.duration, 0.3f);
    for (const auto& message : log().Messages(engine::LogLevel::Error))
        EXPECT_EQ(message.find("tile_flip_database"), std::string::npos) << message;
    auto* back = flipper->backParent.Get();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->transform().localEulerAngles(), (engine::Vector3{0, 180, 0})) << "the back faces the other way";
}

TEST_F(GameplayTileFlipTest, ATurnToTheFrontNarrowsMidwayAndEndsSquare) {
    flipper->SetTileToBackFace();
    EXPECT_NEAR(Width(), 1.0f, 1e-5f);
    flipper->FlipTileToFrontFace();
    StepFrame(1.0 / 60.0);  // made before this frame: its first step
    StepFrames(8, 1.0 / 60.0);  // 0.15 s of 0.3
    EXPECT_LT(Width(), 0.2f) << "edge-on halfway";
    StepFrames(4, 1.0 / 60.0);
    EXPECT_GT(Width(), 0.3f);
    EXPECT_TRUE(display->transform().forward().z > 0.0f) << "past the edge, the front faces the viewer";
    StepFrames(6, 1.0 / 60.0);
    EXPECT_NEAR(Width(), 1.0f, 1e-5f);
    EXPECT_EQ(display->transform().localEulerAngles(), engine::Vector3::zero());
    EXPECT_FALSE(flipper->backParent->activeSelf());
}

}  // namespace
