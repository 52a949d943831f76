/*
 * Drives an input field the way a player would, with touches, text and keys put into InputFeed and
 * taken up when a frame is stepped, and checks its events, text, focus and scrolling. The fixture
 * builds a canvas, a field and a text child, and keeps pointers to the parts that the scroll tests
 * measure. Calls made on the field itself, such as SetText and SetCaretPosition, are checked at
 * once with no frame between.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace {

using engine::InputField;
using engine::RectTransform;
using lexiburst::test::EngineTest;

class InputFieldTest : public EngineTest {
protected:
    // A 400 x 100 field in the middle of the screen, its text hanging from
    // the field's top as a multi-line field wants it.
    InputField* MakeField(InputField::LineType lineType) {
        // Builds a canvas of its own on each call and overwrites the fixture's pointers, so they
        // refer to the latest field.
        auto* canvas = lexiburst::test::MakeOverlayCanvas("canvas", 0);
        auto* object = engine::CreateUIObject("field", canvas->sceneObject());
        fieldRect = object->GetComponent<RectTransform>();
        fieldRect->SetSizeDelta({400, 100});
        object->AddComponent<engine::Image>();
        auto* field = object->AddComponent<InputField>();
        field->lineType = lineType;
        auto* textObject = engine::CreateUIObject("text", object);
        textRect = textObject->GetComponent<RectTransform>();
        // Both anchors lie on the field's top edge, so a width delta of 0 means the field's full
        // 400 units. With the pivot at the top as well, an anchored y of 0 is the unscrolled
        // position and a positive y moves the text up.
        textRect->SetAnchors({0, 1}, {1, 1});
        textRect->SetPivot({0.5f, 1});
        textRect->SetSizeDelta({0, 100});
        shown = textObject->AddComponent<engine::Text>();
        // The text lies over the field, so it is kept out of raycasts and leaves the field's own
        // image to receive the touch.
        shown->raycastTarget = false;
        shown->fontSize = 20;
        field->textComponent = shown;
        return field;
    }
    void Type(const std::string& text) {
        engine::InputFeed::Text(text);
        StepFrame();
    }

    RectTransform* fieldRect = nullptr;
    RectTransform* textRect = nullptr;
    engine::Text* shown = nullptr;
};

TEST_F(InputFieldTest, BecomingSelectedIsRaisedOncePerSelection) {
    InputField* field = MakeField(InputField::LineType::SingleLine);
    field->SetText("abc");
    std::vector<std::string> selections;
    field->onSelect.Add([&](const std::string& text) { selections.push_back(text); });
    // The point (540, 960) is the middle of the 1080 x 1920 screen, where the field sits.
    engine::InputFeed::Touch(0, engine::TouchPhase::Began, {540, 960});
    engine::InputFeed::Touch(0, engine::TouchPhase::Ended, {540, 960});
    StepFrames(2);
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(selections, (std::vector<std::string>{"abc"}));
    field->ActivateInputField();
    EXPECT_EQ(selections.size(), 1u) << "not again while it stays selected";
    field->DeactivateInputField();
    field->ActivateInputField();
    EXPECT_EQ(selections.size(), 2u);
    // Switched off while still selected, so it is the next activation that has to raise nothing.
    field->interactable = false;
    field->DeactivateInputField();
    field->ActivateInputField();
    EXPECT_EQ(selections.size(), 2u) << "a field that cannot be used is not selected";
}

TEST_F(InputFieldTest, ReturnBreaksTheLineInMultiLineModeAndEndsTheEditOnOneLine) {
    struct Case {
        InputField::LineType lineType;
        std::string text;
        bool focused;
        int submits;
    };
    // On one line, Return submits and ends the edit, so the text typed afterwards does not arrive
    // and "ab" remains.
    for (const Case& c : {Case{InputField::LineType::MultiLineNewline, "ab\ncd\n\nef", true, 0},
                          Case{InputField::LineType::SingleLine, "ab", false, 1}}) {
        InputField* field = MakeField(c.lineType);
        int submits = 0;
        field->onSubmit.Add([&](const std::string&) { ++submits; });
        field->ActivateInputField();
        Type("ab");
        engine::InputFeed::KeyDown(engine::KeyCode::Return);
        StepFrame();
        engine::InputFeed::KeyUp(engine::KeyCode::Return);
        // A carriage return with a line feed is one break and a lone carriage return is another,
        // so this adds "cd", two breaks and "ef".
        Type("cd\r\n\ref");
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->isFocused(), c.focused);
        EXPECT_EQ(submits, c.submits);
        EXPECT_EQ(field->caretPosition(), field->CharacterCount());
        // The parent is the canvas, so the whole tree goes. Stepping a frame here, while submits
        // is still in scope, clears it away before the next field is made.
        engine::Destroy(field->sceneObject()->parent());
        StepFrame();
    }
}

TEST_F(InputFieldTest, ALineBreakCountsTowardsTheCharacterLimit) {
    InputField* field = MakeField(InputField::LineType::MultiLineNewline);
    field->characterLimit = 3;
    field->ActivateInputField();
    // The first break is the third character and fills the limit; the second break and "cd" are
    // dropped.
    Type("ab\n\ncd");
    EXPECT_EQ(field->text(), "ab\n");
}

// Long text wraps at the text's width; once it is taller than the field it
// scrolls up, just far enough that the caret's line shows.
TEST_F(InputFieldTest, AMultiLineTextTallerThanTheFieldScrollsToTheCaretsLine) {
    InputField* field = MakeField(InputField::LineType::MultiLineNewline);
    // Turned off first, so that finding it on afterwards shows that the field sets it.
    shown->wordWrap = false;
    field->SetText("short");
    EXPECT_TRUE(shown->wordWrap) << "a multi-line field's text always wraps";
    EXPECT_FLOAT_EQ(field->scrollOffset(), 0.0f);
    EXPECT_FLOAT_EQ(textRect->size().y, 100.0f) << "never shorter than the field";

    field->ActivateInputField();
    // At 12 units a character, 200 of them come to 2400 units, at least six lines of 400. With no
    // spaces, the wrap has to break inside the word.
    Type(std::string(200, 'x'));  // one word, wider than the field many times over
    const auto& info = shown->textInfo();
    ASSERT_GT(info.lineCount(), 5) << "it wraps";
    const float height = textRect->size().y;
    EXPECT_GT(height, 100.0f);
    // The caret is at the end after typing, so the text rises by just what does not fit: a height
    // of 160 would give an offset of 60.
    EXPECT_NEAR(field->scrollOffset(), height - 100.0f, 0.01f) << "the last line at the field's bottom";
    EXPECT_NEAR(textRect->anchoredPosition().y, field->scrollOffset(), 0.01f);

    field->SetCaretPosition(0);
    EXPECT_FLOAT_EQ(field->scrollOffset(), 0.0f) << "back to the first line";
    EXPECT_FLOAT_EQ(textRect->anchoredPosition().y, 0.0f);
    // Character 2 is still on the first line, which is already in view.
    field->SetCaretPosition(2);
    EXPECT_FLOAT_EQ(field->scrollOffset(), 0.0f) << "a caret already in view moves nothing";

    field->SetText("");
    EXPECT_FLOAT_EQ(field->scrollOffset(), 0.0f) << "a text that fits shows from its start";
}

TEST_F(InputFieldTest, AOneLineFieldNeverMovesItsText) {
    InputField* field = MakeField(InputField::LineType::SingleLine);
    // The same 200 characters that make a multi-line field wrap and grow.
    field->SetText(std::string(200, 'x'));
    EXPECT_FLOAT_EQ(field->scrollOffset(), 0.0f);
    EXPECT_FLOAT_EQ(textRect->size().y, 100.0f);
    EXPECT_FLOAT_EQ(textRect->anchoredPosition().y, 0.0f);
}

}  // namespace
