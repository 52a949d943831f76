/*
 * Runs the letter pop on a real text mesh and judges it by the drawn vertices and by IsAnimating
 * for a letter's index. AnimateCharacter starts a pop for one letter, and stepping frames moves it
 * on. Some tests change the text while a pop is running, which must either end it or carry it to
 * the letter's new place.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/current_word/current_word_letter_anim_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class CurrentWordLetterAnimTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::SceneObject* root = engine::CreateUIObject("Panel");
        root->AddComponent<engine::Canvas>();
        engine::SceneObject* object = engine::CreateUIObject("Word", root);
        object->GetComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 100.0f});
        text = object->AddComponent<engine::Text>();
        text->text = "cat";
        animator = root->AddComponent<CurrentWordLetterAnimCtrl>();
    }

    // The drawn width of a character's quad.
    float DrawnWidth(int index) const {
        // A character's vertexIndex is the first corner of its quad, and the corner two further on
        // lies diagonally opposite, so the difference of their x values is the width.
        const int vertex = text->textInfo().characterInfo[static_cast<std::size_t>(index)].vertexIndex;
        const auto& vertices = text->drawnMesh().vertices;
        return vertices[static_cast<std::size_t>(vertex + 2)].x - vertices[static_cast<std::size_t>(vertex)].x;
    }

    engine::Text* text = nullptr;
    CurrentWordLetterAnimCtrl* animator = nullptr;
};

TEST_F(CurrentWordLetterAnimTest, TheLetterSwellsOnItsOwnAndSettlesBack) {
    // Builds the mesh first, so that the widths at rest are measured on real vertices before the
    // pop changes them.
    text->UpdateVertexData();
    const float rest = DrawnWidth(2);
    const float neighbour = DrawnWidth(1);
    animator->AnimateCharacter(text, 2);
    StepFrames(9);  // the end of the swell
    EXPECT_GT(DrawnWidth(2), rest * 1.1f);
    EXPECT_FLOAT_EQ(DrawnWidth(1), neighbour);
    StepUntil([this] { return !animator->IsAnimating(2); }, 120);
    EXPECT_FALSE(animator->IsAnimating(2));
    EXPECT_FLOAT_EQ(DrawnWidth(2), rest);
}

// After the change to "ca" there is no index 2, so the pop has to stop instead of moving vertices
// of a letter that is gone.
TEST_F(CurrentWordLetterAnimTest, AShorterWordEndsThePopOfALetterNoLongerThere) {
    animator->AnimateCharacter(text, 2);
    StepFrame();
    text->text = "ca";
    StepFrames(2);
    EXPECT_FALSE(animator->IsAnimating(2));
}

// Tracing fast, the first letter still pops when the word grows and is
// centred again: the letter pops where the word now puts it, next to its
// neighbour, not where the shorter word had it.
TEST_F(CurrentWordLetterAnimTest, AnEarlierLetterPopsWhereTheGrownWordPutsIt) {
    // Centring makes each added letter push the first one to the left, so a pop that kept the old
    // position would show up as a gap.
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->text = "r";
    animator->AnimateCharacter(text, 0);
    StepFrame();
    for (const char* grown : {"re", "rec", "recr", "recre"}) {
        text->text = grown;
        // Lays out the grown word before its newest letter is animated; for "re" that is index 1.
        text->ForceMeshUpdate();
        animator->AnimateCharacter(text, static_cast<int>(std::string(grown).size()) - 1);
        StepFrame();
    }
    ASSERT_TRUE(animator->IsAnimating(0));
    const auto& info = text->textInfo();
    const auto& vertices = text->drawnMesh().vertices;
    const auto& first = info.characterInfo[0];
    const auto& second = info.characterInfo[1];
    // Scaling about the middle leaves the midpoint of two opposite corners where it was, so this
    // check holds at whatever size the pop has reached.
    const float firstMiddle = (vertices[static_cast<std::size_t>(first.vertexIndex)].x +
                               vertices[static_cast<std::size_t>(first.vertexIndex + 2)].x) / 2.0f;
    EXPECT_NEAR(firstMiddle, first.origin + first.xAdvance / 2.0f, 0.01f) << "about its laid-out middle";
    EXPECT_LT(vertices[static_cast<std::size_t>(first.vertexIndex)].x, second.origin);
    EXPECT_GT(firstMiddle, second.origin - first.xAdvance) << "beside its neighbour, not apart";
}

// Index 1 of "a b" is the space. Neither it nor a null text may start a pop.
TEST_F(CurrentWordLetterAnimTest, ASpaceOrAMissingTextPlaysNothing) {
    text->text = "a b";
    animator->AnimateCharacter(text, 1);
    EXPECT_FALSE(animator->IsAnimating(1));
    animator->AnimateCharacter(nullptr, 0);
    EXPECT_FALSE(animator->IsAnimating(0));
}

// Starting the second letter ends the first at once, with no frame stepped between.
TEST_F(CurrentWordLetterAnimTest, OnlyTheLatestLetterPopsWhenAsked) {
    animator->onlyAnimateTheLatestLetter = true;
    animator->AnimateCharacter(text, 0);
    animator->AnimateCharacter(text, 1);
    EXPECT_FALSE(animator->IsAnimating(0));
    EXPECT_TRUE(animator->IsAnimating(1));
}

}  // namespace
}  // namespace lexiburst
