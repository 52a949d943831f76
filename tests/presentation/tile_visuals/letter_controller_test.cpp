/*
 * Checks how a tile shows, changes and clears its letter and score. The fixture assembles the tile
 * while it is inactive and activates it last, so the controller is enabled with its references
 * already set. Tests then set letter data and read the texts and the active state of their common
 * parent.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "presentation/tile_visuals/letter_controller.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class LetterControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* tile = engine::SceneObject::Create("Tile");
        // Enabling the controller is what hides the visuals of a tile without a letter. It must
        // not happen before the visuals and texts are assigned below.
        tile->SetActive(false);
        visuals = engine::SceneObject::Create("Visuals", tile);
        letter = engine::SceneObject::Create("Letter", visuals)->AddComponent<engine::Text>();
        score = engine::SceneObject::Create("Score", visuals)->AddComponent<engine::Text>();
        letters = tile->AddComponent<LetterController>();
        letters->visualsParent = visuals;
        letters->letterTexts.emplace_back(letter);
        letters->scoreTexts.emplace_back(score);
        tile->SetActive(true);
    }

    engine::SceneObject* visuals = nullptr;
    engine::Text* letter = nullptr;
    engine::Text* score = nullptr;
    LetterController* letters = nullptr;
};

TEST_F(LetterControllerTest, EnabledWithoutALetterTheVisualsAreHidden) { EXPECT_FALSE(visuals->activeSelf()); }

TEST_F(LetterControllerTest, TheSameLetterTwiceChangesNothingAndNoneEmptiesAndHides) {
    letters->SetLetterData(LetterData{"q", 10, "test"});
    EXPECT_TRUE(visuals->activeSelf());
    EXPECT_EQ(letter->text, "q");
    EXPECT_EQ(score->text, "10");
    // Used as a probe: setting a letter hides the scores, so they stay visible after the second
    // call only if the same letter was recognised and skipped.
    letters->SetScoreTextsActive(true);
    letters->SetLetterData(LetterData{"q", 10, "test"});
    EXPECT_TRUE(letters->ScoreTextsActive());  // not hidden again

    letters->SetLetterData(std::nullopt);
    EXPECT_EQ(letter->text, "");
    EXPECT_EQ(score->text, "");
    EXPECT_FALSE(visuals->activeSelf());
}

TEST_F(LetterControllerTest, TheColorFadesOnEveryText) {
    letters->SetColour({1.0f, 0.0f, 0.0f, 1.0f}, 0.1f);
    StepFrames(12);
    EXPECT_EQ(letter->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(score->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    LetterController::SetText(letters->LetterTexts(), "zz");
    EXPECT_EQ(letter->text, "zz");
    // Switches off the letter's own object, not the shared parent.
    letters->SetLettersActive(false);
    EXPECT_FALSE(letter->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace lexiburst
