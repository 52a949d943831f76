/*
 * Lays out, scrolls, types into and draws widgets in small scenes and checks the numbers they
 * report. A change takes hold at different moments: text is laid out when textInfo() is read,
 * layout groups when ForceRebuildLayoutImmediate runs, and typing and flung scrolling when frames
 * are stepped. Expected positions are worked out by hand from rects centred on the origin, so a
 * width of 200 runs from -100 to 100. The text measure and the character query are set through
 * static calls, not on a widget.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/sorting_layer.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using lexiburst::test::EngineTest;

class WidgetTest : public EngineTest {
protected:
    // Returns a text whose rect is centred on the origin: a size of {60, 100} puts the left edge
    // at -30 and the top at 50. Word wrap is left at its default, which the wrapping test relies
    // on.
    engine::Text* MakeText(const std::string& content, Vector2 size) {
        auto* object = engine::CreateUIObject("text");
        object->GetComponent<RectTransform>()->SetSizeDelta(size);
        auto* text = object->AddComponent<engine::Text>();
        text->text = content;
        text->fontSize = 10;  // monospace: 6 units a character, 12 a line
        return text;
    }
};

TEST_F(WidgetTest, TextLaysOutWrappedLinesWithCharacterAndWordBoxes) {
    // Ten characters of 6 units fill the width. "tap the" takes seven and " tiles" would make
    // thirteen, so the break falls before "tiles", whose first letter is character 8.
    auto* text = MakeText("tap the tiles", {60, 100});  // 10 characters fit a line
    // This makes a copy, so the first layout stays readable after the alignment change below lays
    // the text out again.
    const auto info = text->textInfo();
    ASSERT_EQ(info.lineCount(), 2);
    EXPECT_EQ(info.wordCount(), 3);
    EXPECT_EQ(info.wordInfo[2].GetWord(), "tiles");
    EXPECT_EQ(info.wordInfo[2].firstCharacterIndex, 8);
    // "tiles" begins the second line, at the left edge, one line below the top.
    const auto& t = info.characterInfo[8];
    EXPECT_EQ(t.lineNumber, 1);
    EXPECT_EQ(t.topLeft, (Vector3{-30, 50 - 12, 0}));
    EXPECT_EQ(t.bottomRight, (Vector3{-24, 50 - 24, 0}));

    EXPECT_EQ(text->GetPreferredValues(), (Vector2{78, 12}));
    EXPECT_EQ(text->GetPreferredValues(60), (Vector2{42, 24}));  // "tap the" is the wider line
    EXPECT_FLOAT_EQ(text->preferredHeight(), 24);

    text->alignment = engine::TextAnchor::MiddleCenter;
    const auto centered = text->textInfo();
    // The first line is 42 wide and both lines together 24 tall, so centring starts them at -21
    // and 12. Characters then step by 6: the space covers -3 to 3, the "t" after it 3 to 9, and
    // the "a" of "tap" -15 to -9.
    EXPECT_EQ(centered.characterInfo[0].topLeft, (Vector3{-21, 12, 0}));

    // Screen hits: the text object sits at the origin, so screen = local here.
    EXPECT_EQ(text->FindIntersectingWord({6, 6}, nullptr), 1);   // the "t" of "the"
    EXPECT_EQ(text->FindIntersectingWord({0, 6}, nullptr), -1);  // the space before it
    EXPECT_EQ(text->FindIntersectingCharacter({-12, 6}, nullptr), 1);
}

// With this measure h and the space are 5 wide and i 2.5, so "hi hi" comes to 5 + 2.5 + 5 + 5 +
// 2.5 = 20, and the first i ends 7.5 from the left edge at -50. The line height still follows the
// font size.
TEST_F(WidgetTest, AMeasuredLayoutUsesTheGlyphAdvancesItIsGiven) {
    engine::TextMetrics::SetMeasure(
        [](char32_t c, float size, const std::string&, std::uint32_t) { return c == U'i' ? size * 0.25f : size * 0.5f; });
    auto* text = MakeText("hi hi", {100, 100});
    EXPECT_EQ(text->GetPreferredValues(), (Vector2{20, 12}));
    EXPECT_EQ(text->textInfo().characterInfo[1].topRight.x, -50 + 7.5f);
}

TEST_F(WidgetTest, AVerticalGroupStacksItsChildrenFromTheTop) {
    auto* column = engine::CreateUIObject("column");
    column->GetComponent<RectTransform>()->SetSizeDelta({200, 300});
    auto* group = column->AddComponent<engine::VerticalLayoutGroup>();
    group->padding.top = 5;
    group->spacing = 10;
    // The children, their gap and the padding use 95 of the 300 units; with expansion off the rest
    // stays empty below them.
    group->childForceExpandHeight = false;
    std::vector<RectTransform*> children;
    for (float height : {30.0f, 50.0f}) {
        auto* child = engine::CreateUIObject("child", column);
        child->AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
        children.push_back(child->GetComponent<RectTransform>());
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(children[0]->GetWorldCorners()[1].y, 150 - 5);
    EXPECT_FLOAT_EQ(children[1]->GetWorldCorners()[1].y, 150 - 5 - 30 - 10);
    EXPECT_FLOAT_EQ(children[1]->rect().height, 50);
    EXPECT_FLOAT_EQ(children[1]->rect().width, 200);  // widths forced to the column's
    EXPECT_FLOAT_EQ(group->preferredHeight(), 5 + 30 + 10 + 50);
}

TEST_F(WidgetTest, AHorizontalGroupSharesItsWidthAndHonoursLayoutElements) {
    auto* row = engine::CreateUIObject("row");
    row->GetComponent<RectTransform>()->SetSizeDelta({500, 100});
    auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 20;
    group->childForceExpandWidth = false;
    std::vector<RectTransform*> children;
    for (int i = 0; i < 3; ++i) {
        auto* child = engine::CreateUIObject("child", row);
        auto* element = child->AddComponent<engine::LayoutElement>();
        element->SetPreferredWidth(100);
        element->SetMinWidth(50);
        // Zero flexibility together with forced expansion off keeps the children at 100, though
        // the row has 500 - 20 - 40 - 300 = 140 to spare.
        element->SetFlexibleWidth(0);
        children.push_back(child->GetComponent<RectTransform>());
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row->GetComponent<RectTransform>());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto corners = children[static_cast<std::size_t>(i)]->GetWorldCorners();
        EXPECT_FLOAT_EQ(corners[0].x, -250 + 10 + 120.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 100);
        EXPECT_FLOAT_EQ(corners[2].y, 50 - 5);  // top padding
        EXPECT_FLOAT_EQ(corners[2].y - corners[0].y, 90);  // height forced to the inner height
    }
    // Too narrow for the preferred widths: they shrink towards their minimums.
    row->GetComponent<RectTransform>()->SetSizeDelta({260, 100});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row->GetComponent<RectTransform>());
    // Padding and spacing leave 260 - 20 - 40 = 200. The minimums take 150, and the remaining 50
    // is split by how far each preferred width exceeds its minimum, 50 of 150 in all: 50 + 16.67 =
    // 66.67. The group's own preferred width stays 360, since it does not depend on the row's
    // size.
    EXPECT_FLOAT_EQ(children[0]->rect().width, 50 + (260 - 20 - 40 - 150) * 50.0f / 150.0f);
    EXPECT_FLOAT_EQ(group->preferredWidth(), 20 + 40 + 300);
}

TEST_F(WidgetTest, ScrollViewNormalizedPositionsMoveTheContent) {
    auto* view = engine::CreateUIObject("view");
    view->GetComponent<RectTransform>()->SetSizeDelta({400, 400});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = engine::CreateUIObject("content", view)->GetComponent<RectTransform>();
    // The content is 800 wider than the view, so its position runs from 400 at normalized 0 to
    // -400 at 1, that is 400 - 800 * p; the centred start gives 0.5.
    content->SetSizeDelta({1200, 400});
    scroll->content = content;
    scroll->vertical = false;

    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);  // centred content
    scroll->SetHorizontalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 400);  // left edges line up
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -400);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);  // content no taller than the view

    // Flung with inertia, it slows down and stops inside its clamped range.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    StepFrame();
    std::vector<Vector2> changes;
    scroll->onValueChanged.Add([&](Vector2 p) { changes.push_back(p); });
    // A positive velocity moves the content right, from -400 towards 400, which is normalized 0.
    // Clamped movement holds it there and clears the velocity, so the 60 frames end at rest.
    scroll->SetVelocity({5000, 0});
    StepFrames(60);
    EXPECT_GT(changes.size(), 0u);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
}

TEST_F(WidgetTest, AnInputFieldTakesTypedTextWhileFocused) {
    auto* canvas = lexiburst::test::MakeOverlayCanvas("canvas", 0);
    auto* fieldObject = engine::CreateUIObject("field", canvas->sceneObject());
    fieldObject->GetComponent<RectTransform>()->SetSizeDelta({400, 80});
    fieldObject->AddComponent<engine::Image>();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    auto* shown = engine::CreateUIObject("shown", fieldObject)->AddComponent<engine::Text>();
    // A text that took raycasts could catch the touch in front of the field's image, so both
    // labels are taken out of hit tests.
    shown->raycastTarget = false;
    auto* hint = engine::CreateUIObject("hint", fieldObject)->AddComponent<engine::Text>();
    hint->raycastTarget = false;
    field->textComponent = shown;
    field->placeholder = hint;
    field->characterLimit = 5;
    std::vector<std::string> changes, ends, submits;
    field->onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });
    field->onSubmit.Add([&](const std::string& s) { submits.push_back(s); });

    // Text fed before the field has focus is dropped, not kept for later: the list of changes
    // checked below does not hold it.
    engine::InputFeed::Text("ignored");
    StepFrame();
    EXPECT_EQ(field->text(), "");
    engine::InputFeed::Touch(0, engine::TouchPhase::Began, {540, 960});
    engine::InputFeed::Touch(0, engine::TouchPhase::Ended, {540, 960});
    StepFrames(2);
    ASSERT_TRUE(field->isFocused());
    // The limit counts characters, not bytes: A, n, n, the two-byte é and x make five, and y and z
    // are cut off. The whole string arrives as one change.
    engine::InputFeed::Text("Ann\xC3\xA9xyz");
    StepFrame();
    EXPECT_EQ(field->text(), "Ann\xC3\xA9x");  // five characters
    EXPECT_EQ(shown->text, field->text());
    EXPECT_FALSE(hint->enabled());
    engine::InputFeed::KeyDown(engine::KeyCode::Backspace);
    StepFrame();
    EXPECT_EQ(field->text(), "Ann\xC3\xA9");
    // Enter ends the edit with both a submit and an end event carrying the final text, and adds no
    // change event.
    engine::InputFeed::KeyDown(engine::KeyCode::KeypadEnter);
    StepFrame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submits, (std::vector<std::string>{"Ann\xC3\xA9"}));
    EXPECT_EQ(ends, submits);
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann\xC3\xA9x", "Ann\xC3\xA9"}));

    // A press elsewhere ends an edit.
    field->ActivateInputField();
    engine::InputFeed::Touch(0, engine::TouchPhase::Began, {10, 10});
    StepFrame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

// Positions count characters, not bytes, and never leave the text.
TEST_F(WidgetTest, AnInputFieldsCaretAndSelectionStayWithinItsCharacters) {
    auto* field = engine::CreateUIObject("field")->AddComponent<engine::InputField>();
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // last e would be read as one.
    field->SetText("Ren\xC3\xA9" "e");  // five characters, six bytes
    EXPECT_EQ(field->CharacterCount(), 5);
    // Positions out of range are clamped, 9 to 5 and -2 to 0, and the three are held apart:
    // setting the selection focus leaves the caret at 5.
    field->SetCaretPosition(9);
    field->SetSelectionAnchorPosition(-2);
    field->SetSelectionFocusPosition(3);
    EXPECT_EQ(field->caretPosition(), 5);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionFocusPosition(), 3);
    field->SetText("Jo");
    EXPECT_EQ(field->caretPosition(), 2) << "a shorter text pulls the positions back";
    EXPECT_EQ(field->selectionFocusPosition(), 2);

    field->ActivateInputField();
    engine::InputFeed::Text("\xC3\xAB");
    StepFrame();
    EXPECT_EQ(field->text(), "Jo\xC3\xAB");
    EXPECT_EQ(field->caretPosition(), 3) << "typing leaves all three after the text";
    EXPECT_EQ(field->selectionAnchorPosition(), 3);
    EXPECT_EQ(field->selectionFocusPosition(), 3);
    field->SetCaretPosition(1);
    StepFrame();
    EXPECT_EQ(field->caretPosition(), 1) << "a frame without typing leaves the caret where it was put";
}

TEST_F(WidgetTest, PlainDataWidgetsKeepTheirValuesSane) {
    auto* image = engine::CreateUIObject("bar")->AddComponent<engine::Image>();
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-2);
    EXPECT_EQ(image->fillAmount(), 0.0f);

    auto* group = image->sceneObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    image->color.a = 0.5f;
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.25f);

    // A renderer's own material is a copy: the shared one stays as it was.
    auto shared = std::make_shared<engine::Material>("Sdf");
    shared->name = "Face";
    auto* a = engine::SceneObject::Create("a")->AddComponent<engine::SpriteRenderer>();
    auto* b = engine::SceneObject::Create("b")->AddComponent<engine::SpriteRenderer>();
    a->sharedMaterial = shared;
    b->sharedMaterial = shared;
    // Calling material() gives this renderer its own copy, marked by the suffix on its name. Both
    // writes go to that copy, while the other renderer still reads the shared white one.
    a->material().SetColor(engine::Color::black());
    a->material().SetVector("_RectSize", {100, 50, 0, 0});
    EXPECT_EQ(a->material().name, "Face (Instance)");
    EXPECT_EQ(a->material().GetVector(engine::Shader::PropertyToID("_RectSize")), (engine::Vector4{100, 50, 0, 0}));
    EXPECT_EQ(b->sharedMaterial->color(), engine::Color::white());
    EXPECT_FALSE(shared->HasProperty("_RectSize"));

    // Add returns the layer's ID, which is what a renderer stores; the layer's value is looked up
    // from that ID. An unknown name is refused with false.
    const int top = engine::SortingLayer::Add("Foreground");
    EXPECT_TRUE(a->SetSortingLayerName("Foreground"));
    EXPECT_EQ(a->sortingLayerID, top);
    EXPECT_FALSE(a->SetSortingLayerName("Nowhere"));
    EXPECT_EQ(engine::SortingLayer::GetLayerValueFromID(top), 1);
}

TEST_F(WidgetTest, ASliderSizesItsFillToItsValueWithinZeroAndOne) {
    auto* track = engine::CreateUIObject("track");
    auto* fill = engine::CreateUIObject("fill", track);
    auto* slider = track->AddComponent<engine::Slider>();
    slider->fillRect = engine::Ref<RectTransform>(fill->GetComponent<RectTransform>());
    // The x anchors start away from the expected values, so the checks show that the slider sets
    // both of them and leaves the y anchors at 0.1 and 0.8.
    fill->GetComponent<RectTransform>()->SetAnchors({0.3f, 0.1f}, {0.9f, 0.8f});
    // NaN compares false with both bounds, so a plain clamp would let it through; it has to end as
    // 0, like a value below the range.
    const struct {
        float given, value;
    } cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-2.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        slider->SetValue(c.given);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_EQ(fill->GetComponent<RectTransform>()->anchorMin(), (Vector2{0.0f, 0.1f}));
        EXPECT_EQ(fill->GetComponent<RectTransform>()->anchorMax(), (Vector2{c.value, 0.8f}));
    }
}

TEST_F(WidgetTest, EveryCharacterCountsAsDrawableUntilAFontSaysOtherwise) {
    EXPECT_TRUE(engine::TextMetrics::HasCharacter(U'\u20B9', ""));
    // This query allows the font "plain" just the code points below 0x80 and any other font
    // everything, so U+20B9 is refused for one and accepted for "other". Before a query is set,
    // the answer is true.
    engine::TextMetrics::SetCharacterQuery([](char32_t c, const std::string& font) { return font != "plain" || c < 0x80; });
    EXPECT_FALSE(engine::TextMetrics::HasCharacter(U'\u20B9', "plain"));
    EXPECT_TRUE(engine::TextMetrics::HasCharacter(U'$', "plain"));
    EXPECT_TRUE(engine::TextMetrics::HasCharacter(U'\u20B9', "other"));
}

}  // namespace
