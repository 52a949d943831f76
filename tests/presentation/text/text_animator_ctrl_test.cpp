/*
 * Checks how an animated text is turned into rich-text tags, character by character, and how the
 * animation runs over frames. Each character starts at an offset within the animation's progress
 * from 0 to 1 and takes perCharacterDuration of that range to play. Some tests call
 * CharacterOffsets or AnimatedText directly for a chosen progress, while others call Play and read
 * the text component. Settings are made before Play, which writes the first text at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/text/text_animator_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class TextAnimatorCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::SceneObject* object = engine::CreateUIObject("Animated");
        object->GetComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 100.0f});
        text = object->AddComponent<engine::Text>();
        // Starts switched on so that a test can see the animation turn it off and later restore
        // it.
        text->enableAutoSizing = true;
        animator = object->AddComponent<TextAnimatorCtrl>();
        animator->tmpText = text;
    }

    engine::Text* text = nullptr;
    TextAnimatorCtrl* animator = nullptr;
};

TEST_F(TextAnimatorCtrlTest, CharactersStartByDirection) {
    struct Case {
        TextAnimationDirection direction;
        int count;
        std::vector<float> starts;
    };
    // A character lasts 0.25, which leaves 0.75 to spread over count - 1 gaps: 0.75 / 4 = 0.1875
    // for five characters. CenterOut uses the same gap, 0.75 / 5 = 0.15 for six, so its last start
    // is 3 * 0.15 = 0.45. A single character has no gap and starts at 0, and an unknown direction
    // gives the offsets of Left.
    const std::vector<Case> cases = {
        {TextAnimationDirection::Left, 5, {0.0f, 0.1875f, 0.375f, 0.5625f, 0.75f}},
        {TextAnimationDirection::Right, 5, {0.75f, 0.5625f, 0.375f, 0.1875f, 0.0f}},
        // Starts 2, 1, 0, 1, 2, 3: the middle by integer division.
        {TextAnimationDirection::CenterOut, 6, {0.3f, 0.15f, 0.0f, 0.15f, 0.3f, 0.45f}},
        {TextAnimationDirection::EndsIn, 5, {0.0f, 0.1875f, 0.375f, 0.1875f, 0.0f}},
        {TextAnimationDirection::Left, 1, {0.0f}},
        {static_cast<TextAnimationDirection>(9), 3, {0.0f, 0.375f, 0.75f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> starts = TextAnimatorCtrl::CharacterOffsets(c.count, c.direction, 0.25f);
        // The loop below indexes both vectors, so a size mismatch has to stop the test here.
        ASSERT_EQ(starts.size(), c.starts.size());
        for (std::size_t i = 0; i < starts.size(); ++i)
            EXPECT_NEAR(starts[i], c.starts[i], 1e-6f) << static_cast<int>(c.direction) << " character " << i;
    }
}

TEST_F(TextAnimatorCtrlTest, WithEveryFlagOffTheTextComesBackWithoutTags) {
    animator->textString = "Hello, world";
    animator->Play();
    EXPECT_EQ(text->text, "Hello, world");
}

TEST_F(TextAnimatorCtrlTest, OneCharacterIsWrappedColorSizeHeightInThatOrder) {
    animator->textString = "A";
    animator->animateColour = animator->animateSize = animator->animateHeight = true;
    // An alpha of 0.2 is 51 of 255, the 33 that closes the colour tag. Single keys and constant
    // curves give the same tags at any progress, so no frames are needed.
    animator->gradient.SetKeys({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}}, {{0.2f, 0.0f}});
    animator->sizeCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.25f);
    animator->heightCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    animator->Play();
    EXPECT_EQ(text->text, "<color=#FF000033><size=125%><voffset=0.5em>A</voffset></size></color>");
}

TEST_F(TextAnimatorCtrlTest, TheFirstTwoFramesShowTheStartAndTheEndRestoresAutoSizing) {
    animator->textString = "A";
    animator->perCharacterDuration = 1.0f;  // the character's progress is the animation's
    animator->animateSize = true;
    animator->sizeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int started = 0;
    int completed = 0;
    animator->onAnimationStarted.Add([&] { ++started; });
    animator->onAnimationCompleted.Add([&] { ++completed; });
    StepFrame(0.25);
    std::vector<std::string> shown;
    animator->Play();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(text->enableAutoSizing) << "auto-size would fight the size tags";
    shown.push_back(text->text);
    // Six frames are just enough: the first repeats 0%, four more climb by a quarter each to 100%,
    // and the sixth completes. The text of the completing frame is not recorded.
    for (int frame = 0; frame < 6 && completed == 0; ++frame) {
        StepFrame(0.25);
        if (completed == 0) shown.push_back(text->text);
    }
    const std::vector<std::string> expected = {
        "<size=0%>A</size>",  "<size=0%>A</size>",  "<size=25%>A</size>",
        "<size=50%>A</size>", "<size=75%>A</size>", "<size=100%>A</size>",
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(text->enableAutoSizing);
}

// With a duration of 0 the two characters start at 0 and 1. At progress 0.5 only "a" has started
// and is already at its end; at 1.0 "b" reaches its start and jumps too.
TEST_F(TextAnimatorCtrlTest, WithNoPerCharacterDurationACharacterJumpsToItsEndAsItStarts) {
    animator->textString = "ab";
    animator->perCharacterDuration = 0.0f;
    animator->animateSize = true;
    animator->sizeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    animator->Play();
    EXPECT_EQ(animator->AnimatedText(0.5f), "<size=100%>a</size><size=0%>b</size>");
    EXPECT_EQ(animator->AnimatedText(1.0f), "<size=100%>a</size><size=100%>b</size>");
}

TEST_F(TextAnimatorCtrlTest, AnUnknownDirectionLogsAnErrorAndAnimatesAsLeft) {
    animator->textString = "abc";
    animator->animationDirection = static_cast<TextAnimationDirection>(7);
    animator->animateSize = true;
    animator->perCharacterDuration = 0.25f;
    animator->sizeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    animator->Play();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[TextAnimatorCtrl] Specified argument was out of the range of valid values. "
                               "(Parameter 'animationDirection', actual value 7)"));
    // The starts are 0, 0.375 and 0.75, as for Left. At 0.25 the first character has just finished
    // and the others have not begun.
    EXPECT_EQ(animator->AnimatedText(0.25f), "<size=100%>a</size><size=0%>b</size><size=0%>c</size>");
}

TEST_F(TextAnimatorCtrlTest, ALessThanSignOfTheTextIsDrawnAsItself) {
    animator->textString = "a<b";
    animator->Play();
    // Looks at the characters the text component parsed, not at the raw string, because a bare "<"
    // could be taken for the start of a tag.
    const engine::TextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount(), 3);
    EXPECT_EQ(info.characterInfo[1].character, U'<');
}

TEST_F(TextAnimatorCtrlTest, SettersReachTheText) {
    animator->SetText("x");
    animator->SetCharacterSpacing(4.0f);
    animator->SetAutoSizing(false);
    EXPECT_EQ(text->text, "x");
    EXPECT_EQ(text->characterSpacing, 4.0f);
    EXPECT_FALSE(text->enableAutoSizing);
    // Only the animator's reference is cleared; the fixture still holds the component, so its
    // unchanged text can be read.
    animator->tmpText = nullptr;
    animator->SetText("y");  // nothing to act on, nothing thrown
    EXPECT_EQ(text->text, "x");
}

}  // namespace
}  // namespace lexiburst
