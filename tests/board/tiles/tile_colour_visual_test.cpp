/*
 * Checks how a tile's background, letter and preview overlay take their colours from visual
 * profiles. MakeColors builds a tile whose colour part is wired to a real sprite and overlay; each
 * test then changes the matched missions, the selection, the config or the enabled state and reads
 * the resulting colour. Refreshes without fade are read at once, while fades need frames to be
 * stepped first. The expected red is the default profile's background colour.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "board/tiles/tile_colour_visual_ctrl.h"
#include "round/missions/mission.h"
#include "tests/board/tiles/tile_visuals_test_helpers.h"

namespace lexiburst {
namespace {

using engine::Color;

class TileColourVisualTest : public test::TileVisualsTest {
protected:
    TileColourVisualCtrl* MakeColors() {
        return MakeTile<TileColourVisualCtrl>([this](TileColourVisualCtrl& part, engine::SceneObject& object) {
            background = engine::SceneObject::Create("Background", &object)->AddComponent<engine::SpriteRenderer>();
            overlay = engine::SceneObject::Create("Preview", &object);
            // The overlay starts hidden, so a visible overlay in a test can only come from a
            // request for the tint.
            overlay->SetActive(false);
            part.tileBackground = background;
            part.selectionPreviewOverlay = overlay;
            // The frame counts below depend on this half second: 2 steps of 0.125 s make 0.25 s,
            // midway through a fade, and 6 steps make 0.75 s, past its end.
            part.fadeTime = 0.5f;
        });
    }

    // Passing null gives a mission that has no tile visuals of its own, which the refresh has to
    // pass over.
    static std::shared_ptr<Mission> MissionWith(std::shared_ptr<TileVisualConfigDataModel> visuals) {
        auto mission = std::make_shared<LetterMission>("a", 1);
        mission->MissionTileVisuals = std::move(visuals);
        return mission;
    }

    engine::SpriteRenderer* background = nullptr;
    engine::SceneObject* overlay = nullptr;
};

TEST_F(TileColourVisualTest, TheFirstMatchedMissionWithTileVisualsWinsElseTheDefaultProfile) {
    TileColourVisualCtrl* colors = MakeColors();
    const auto plain = MissionWith(nullptr);
    const auto blue = MissionWith(test::Profile("#0000FF"));
    const auto green = MissionWith(test::Profile("#00FF00"));

    struct Case {
        std::vector<std::shared_ptr<Mission>> matched;
        Color expected;
    };
    // List order decides, not colour: plain is skipped, so blue wins in the first row and green in
    // the second. With no visuals to be found, or no mission at all, the default red applies.
    const std::vector<Case> cases{
        {{plain, blue, green}, Color{0, 0, 1, 1}},
        {{green, blue}, Color{0, 1, 0, 1}},
        {{plain}, Color{1, 0, 0, 1}},
        {{}, Color{1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        matching->currentMatchedMissions = c.matched;
        colors->RefreshDisplay(false);
        EXPECT_EQ(background->color, c.expected) << c.matched.size() << " matched missions";
    }
}

TEST_F(TileColourVisualTest, ASelectedTileTakesTheSelectedTextProfileOnlyWhenOneIsSet) {
    tileColors->defaultTileVisuals->textProfile = test::TextProfile("#00FF00");
    tileColors->defaultTileVisuals->selectedTextProfile = test::TextProfile("#0000FF");
    MakeColors();

    tile->Select();
    EXPECT_EQ(letterText->color, (Color{0, 0, 1, 1}));
    tile->Deselect();
    EXPECT_EQ(letterText->color, (Color{0, 1, 0, 1}));

    // Without a selected profile, selecting must fall back to the normal text profile, so the
    // letter stays green instead of losing its colour.
    tileColors->defaultTileVisuals->selectedTextProfile = nullptr;
    tile->Select();
    EXPECT_EQ(letterText->color, (Color{0, 1, 0, 1}));
}

TEST_F(TileColourVisualTest, AFadeTweensTheBackgroundAndANewRefreshReplacesIt) {
    TileColourVisualCtrl* colors = MakeColors();
    // Fading from black to white moves red from 0 to 1, which lets the midway check use strict
    // bounds.
    background->color = Color{0, 0, 0, 1};
    colors->AssignFromVisualProfile(test::Profile("#FFFFFF"), true);
    ASSERT_NE(colors->backgroundTween, nullptr);
    EXPECT_EQ(background->color, (Color{0, 0, 0, 1})) << "the fade starts with the next frame";

    StepFrames(2, 0.125);
    EXPECT_GT(background->color.r, 0.0f);
    EXPECT_LT(background->color.r, 1.0f);

    // A refresh without fade kills the fade where it stands and sets the
    // default colour at once; the old fade never lands.
    colors->RefreshDisplay(false);
    EXPECT_EQ(colors->backgroundTween, nullptr);
    EXPECT_EQ(background->color, (Color{1, 0, 0, 1}));
    // These 0.75 s would have been enough for the killed fade to reach white, so red here proves
    // that it no longer writes.
    StepFrames(6, 0.125);
    EXPECT_EQ(background->color, (Color{1, 0, 0, 1}));

    colors->AssignFromVisualProfile(test::Profile("#00FF00"), true);
    StepFrames(6, 0.125);
    EXPECT_EQ(background->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(colors->backgroundTween, nullptr) << "a finished fade is forgotten";
}

TEST_F(TileColourVisualTest, ThePreviewTintShowsOnRequestAndHidesWhenThePartIsDisabled) {
    TileColourVisualCtrl* colors = MakeColors();
    tile->SetPreviewTintActive(true);
    EXPECT_TRUE(overlay->activeSelf());
    // Disabling has to clear the request as well as hide the overlay; both are checked.
    colors->SetEnabled(false);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(colors->PreviewTintActive());
}

TEST_F(TileColourVisualTest, WithoutAColorConfigARefreshChangesNothing) {
    TileColourVisualCtrl* colors = MakeColors();
    config->tileColourConfig = nullptr;
    background->color = Color{0.5f, 0.5f, 0.5f, 1};
    // A fade is asked for, so the missing tween shows that the refresh gave up before starting
    // one, and the grey shows that nothing was painted directly.
    colors->RefreshDisplay(true);
    EXPECT_EQ(colors->backgroundTween, nullptr);
    EXPECT_EQ(background->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace lexiburst
