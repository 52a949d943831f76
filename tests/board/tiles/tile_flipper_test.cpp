/*
 * Checks the turning of a tile between its front and back faces. Setting a face takes effect at
 * once, while flipping runs a tween that shows both faces until it ends, then hides the old one
 * and raises a completion event. The tests read the visual's angle, 0 for the front and 180 for
 * the back, together with the face objects, the completion counters and the sounds played.
 * IsShowingFrontFace already gives the target face while a turn is running.
 */
#include <gtest/gtest.h>

#include "board/tiles/tile_flipper_ctrl.h"
#include "tests/presentation/audio/sound_test_rig.h"
#include "tests/board/tiles/tile_visuals_test_helpers.h"

namespace lexiburst {
namespace {

using engine::Vector3;

class TileFlipperTest : public test::TileVisualsTest {
protected:
    void SetUp() override {
        TileVisualsTest::SetUp();
        // The sound rig and its "TileTurn" entry are in place before the flipper is built, so the
        // first turn can already be heard.
        sound.Install();
        sound.AddConfig("TileTurn");
        flipper = MakeTile<TileFlipperCtrl>([this](TileFlipperCtrl& part, engine::SceneObject& object) {
            visual = engine::SceneObject::Create("Visual", &object);
            front = engine::SceneObject::Create("Front", visual);
            back = engine::SceneObject::Create("Back", visual);
            part.visualParent = visual;
            part.frontParent = front;
            part.backParent = back;
            for (BaseTweenData* data : std::initializer_list<BaseTweenData*>{
                     &part.flipToFrontTweenData, &part.flipToBackTweenData, &part.scaleTweenData}) {
                // With 0.2 s and linear easing, one 0.1 s step stops halfway through a turn and
                // three or four more run well past its end.
                data->duration = 0.2f;
                data->easeType = EaseUtils::EaseType::Linear;
            }
            part.tileTurnAudio = "TileTurn";
        });
        // The counters tell a turn that ran to its end from one that was stopped or replaced,
        // which the final faces alone could not show.
        flipper->flipToFrontComplete.Add([this] { ++frontCompletions; });
        flipper->flipToBackComplete.Add([this] { ++backCompletions; });
    }

    int Sounds() { return static_cast<int>(sound.Played().size()); }

    test::SoundTestRig sound;
    TileFlipperCtrl* flipper = nullptr;
    engine::SceneObject* visual = nullptr;
    engine::SceneObject* front = nullptr;
    engine::SceneObject* back = nullptr;
    int frontCompletions = 0;
    int backCompletions = 0;
};

TEST_F(TileFlipperTest, TheBackFaceStartsHidden) {
    EXPECT_TRUE(flipper->IsShowingFrontFace());
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(back->activeSelf());
}

TEST_F(TileFlipperTest, FlippingToTheFrontTwicePlaysOneTurnAndOneSound) {
    // Setting needs no frame: the angle is 180 and the front is hidden as soon as the call
    // returns.
    flipper->SetTileToBackFace();
    EXPECT_FALSE(flipper->IsShowingFrontFace());
    EXPECT_EQ(visual->transform().localEulerAngles(), (Vector3{0, 180, 0}));
    EXPECT_FALSE(front->activeSelf());

    flipper->FlipTileToFrontFace();
    // The second call finds the front already chosen and must not restart the turn, or a second
    // sound would be counted.
    flipper->FlipTileToFrontFace();
    EXPECT_TRUE(flipper->IsShowingFrontFace()) << "the flag switches before the turn ends";
    EXPECT_TRUE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf()) << "both faces show while turning";
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(sound.Played().back(), "TileTurn");

    StepFrame(0.1);
    // Only the bounds are checked, so the test does not depend on the exact angle halfway.
    EXPECT_GT(visual->transform().localEulerAngles().y, 0.0f);
    EXPECT_LT(visual->transform().localEulerAngles().y, 180.0f);
    StepFrames(3, 0.1);
    EXPECT_EQ(visual->transform().localEulerAngles(), Vector3::zero());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(frontCompletions, 1);
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(TileFlipperTest, TheTurnToTheBackIsSilentAndHidesTheFrontAtItsEnd) {
    flipper->FlipTileToBackFace();
    EXPECT_FALSE(flipper->IsShowingFrontFace());
    // Only the turn to the front has a sound.
    EXPECT_EQ(Sounds(), 0);
    StepFrames(4, 0.1);
    EXPECT_EQ(visual->transform().localEulerAngles(), (Vector3{0, 180, 0}));
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    EXPECT_EQ(backCompletions, 1);

    // Asking for the face that already shows starts nothing, so the counter stays at 1 even after
    // 0.4 s.
    flipper->FlipTileToBackFace();
    StepFrames(4, 0.1);
    EXPECT_EQ(backCompletions, 1) << "the back already shows";
}

TEST_F(TileFlipperTest, SettingAFaceStopsATurnUnderWay) {
    flipper->SetTileToBackFace();
    flipper->FlipTileToFrontFace();
    StepFrame(0.1);
    flipper->SetTileToBackFace();
    // The stopped turn had 0.1 s left. Had it survived, these 0.4 s would have brought the front
    // back and counted a completion.
    StepFrames(4, 0.1);
    EXPECT_FALSE(flipper->IsShowingFrontFace());
    EXPECT_EQ(visual->transform().localEulerAngles(), (Vector3{0, 180, 0}));
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    EXPECT_EQ(frontCompletions, 0);
}

TEST_F(TileFlipperTest, ATurnBackMidwayReplacesTheTurnToTheFront) {
    flipper->SetTileToBackFace();
    flipper->FlipTileToFrontFace();
    StepFrame(0.1);
    // The new turn starts from the halfway angle. The replaced turn must neither report completion
    // nor hide the back at its end, so only the back counter rises.
    flipper->FlipTileToBackFace();
    StepFrames(4, 0.1);
    EXPECT_EQ(frontCompletions, 0);
    EXPECT_EQ(backCompletions, 1);
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    EXPECT_EQ(visual->transform().localEulerAngles(), (Vector3{0, 180, 0}));
}

}  // namespace
}  // namespace lexiburst
