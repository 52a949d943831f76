/*
 * Follows the score and moves texts through the HUD entrance, from hidden, through sliding in, to
 * their built positions at full opacity. BoardRevealed starts the sequence, and the test samples
 * it by counting frames from that event.
 */
#include <gtest/gtest.h>

#include "app/gameplay_hud_builder.h"
#include "app/gameplay_hud_entrance.h"
#include "board/events/game_events.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace lexiburst::app {
namespace {

using GameplayHudEntranceTest = test::EngineTest;

TEST_F(GameplayHudEntranceTest, TheCountersStayHiddenUntilTheBoardIsRevealedThenComeIntoPlace) {
    // The HUD's art is read as the window reads it.
    engine::InstallSdlImageDecoder();
    const GameplayHud hud = BuildGameplayHud();
    engine::Text* texts[] = {hud.hud->scoreText.Get(), hud.movesText};
    engine::Vector2 places[2];
    // The resting places are read before the entrance is added, because from then on it controls
    // where the texts stand.
    for (int i = 0; i < 2; ++i) places[i] = texts[i]->rectTransform()->anchoredPosition();
    AddGameplayHudEntrance(hud);
    StepFrames(30);
    for (engine::Text* text : texts) EXPECT_EQ(text->color.a, 0.0f) << text->sceneObject()->name();

    GameEvents::BoardRevealed.Raise();
    StepFrames(60);
    for (engine::Text* text : texts) EXPECT_EQ(text->color.a, 0.0f) << "the board is still settling";
    // Now 80 frames after the event: the entrance has begun but not ended, so both texts are still
    // off their places. The 60 frames stepped below make it 140, by when they must have arrived.
    StepFrames(20);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[Gameplay] HUD entrance plays"));
    EXPECT_LT(texts[0]->rectTransform()->anchoredPosition().x, places[0].x) << "the score comes from the left";
    EXPECT_GT(texts[1]->rectTransform()->anchoredPosition().x, places[1].x) << "the moves come from the right";
    StepFrames(60);
    for (int i = 0; i < 2; ++i) {
        const engine::Vector2 at = texts[i]->rectTransform()->anchoredPosition();
        EXPECT_NEAR(at.x, places[i].x, 1e-3f) << texts[i]->sceneObject()->name();
        EXPECT_NEAR(at.y, places[i].y, 1e-3f) << texts[i]->sceneObject()->name();
        EXPECT_EQ(texts[i]->color.a, 1.0f) << texts[i]->sceneObject()->name();
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lexiburst::app
