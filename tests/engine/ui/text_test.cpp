#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Color32;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using lexiburst::test::EngineTest;

// With the default metrics a character advances 0.6 em, a line is 1.2 em
// and the glyph band reaches 0.928 em up and 0.236 em down from the baseline.
class TextGeometryTest : public EngineTest {
protected:
    Text* MakeText(const std::string& content, Vector2 size = {200, 100}) {
        auto* object = engine::CreateUIObject("text");
        object->GetComponent<engine::RectTransform>()->SetSizeDelta(size);  // x from -100, top at 50
        auto* text = object->AddComponent<Text>();
        text->text = content;
        text->fontSize = 10;
        return text;
    }
};

TEST_F(TextGeometryTest, RichTextSizesShareTheBaselineOfTheirLine) {
    Text* text = MakeText("a<size=20>B</size><br>c");
    const engine::TextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount(), 4);
    ASSERT_EQ(info.lineCount(), 2);
    // The first line is as tall as its 20-unit B: 24 units.
    EXPECT_FLOAT_EQ(info.lineInfo[0].bottom, 26);
    const auto& a = info.characterInfo[0];
    const auto& b = info.characterInfo[1];
    EXPECT_FLOAT_EQ(a.baseLine, b.baseLine);
    EXPECT_NEAR(b.baseLine, 26 + 20 * (0.6f - 0.346f), 1e-4f);
    EXPECT_NEAR(b.bottomLeft.y, 26, 1e-4f);
    EXPECT_NEAR(b.topLeft.y, 50, 1e-4f);
    EXPECT_NEAR(a.topLeft.y - a.bottomLeft.y, 12, 1e-4f) << "a 10-unit character keeps a 10-unit box";
    EXPECT_FLOAT_EQ(b.origin, -94);
    EXPECT_FLOAT_EQ(b.xAdvance, 12);
    EXPECT_EQ(b.index, 10) << "the index counts the tag's characters";
    // The line break ends the first line; c starts the 12-unit second one.
    EXPECT_FLOAT_EQ(info.characterInfo[3].topLeft.y, 26);
    EXPECT_FLOAT_EQ(info.characterInfo[3].bottomLeft.y, 14);
    EXPECT_EQ(text->GetPreferredValues(), (Vector2{18, 36}));
}

TEST_F(TextGeometryTest, FacesAreMeasuredByStyleAndSpacingAddsToEveryCharacter) {
    std::vector<std::uint32_t> asked;
    engine::TextMetrics::SetMeasure([&](char32_t, float size, const std::string&, std::uint32_t styles) {
        asked.push_back(styles);
        return (styles & engine::FontStyleBold) ? size : size * 0.5f;
    });
    Text* text = MakeText("a<b>b</b><i>c</i>");
    text->fontStyle = engine::FontStyleUnderline;
    const auto& info = text->textInfo();
    ASSERT_EQ(info.characterCount(), 3);
    EXPECT_FLOAT_EQ(info.characterInfo[1].xAdvance, 10);
    EXPECT_FLOAT_EQ(info.characterInfo[2].origin, -100 + 5 + 10);
    EXPECT_EQ(info.characterInfo[2].style, engine::FontStyleItalic | engine::FontStyleUnderline);
    EXPECT_NE(std::find(asked.begin(), asked.end(), engine::FontStyleItalic | engine::FontStyleUnderline), asked.end());

    text->characterSpacing = 50;  // half the size after each character
    EXPECT_FLOAT_EQ(text->textInfo().characterInfo[2].origin, -100 + 10 + 15);
    EXPECT_FLOAT_EQ(text->textInfo().characterInfo[2].xAdvance, 5) << "the glyph itself keeps its width";
    EXPECT_FLOAT_EQ(text->GetPreferredValues().x, 10 + 15 + 10);
}

TEST_F(TextGeometryTest, AutoSizePicksTheLargestSizeThatFits) {
    Text* text = MakeText("abcdefghij", {60, 100});
    text->wordWrap = false;
    text->enableAutoSizing = true;
    text->fontSizeMin = 4;
    text->fontSizeMax = 40;
    EXPECT_NEAR(text->currentFontSize(), 10.0f, 0.02f) << "ten characters of 0.6 em in 60 units";
    EXPECT_LE(text->textInfo().lineInfo[0].width, 60.0f);
    text->fontSizeMax = 8;
    EXPECT_FLOAT_EQ(text->currentFontSize(), 8.0f);
    text->fontSizeMin = 20;
    text->fontSizeMax = 40;
    EXPECT_FLOAT_EQ(text->currentFontSize(), 20.0f) << "nothing fits: the smallest";
    text->enableAutoSizing = false;
    EXPECT_FLOAT_EQ(text->currentFontSize(), 10.0f);
}

TEST_F(TextGeometryTest, LinksHaveABoxPerLineForHitTests) {
    Text* text = MakeText("go <link=\"more\">here now</link>", {60, 100});  // wraps before "now"
    const auto& info = text->textInfo();
    ASSERT_EQ(info.linkCount(), 1);
    const auto& link = info.linkInfo[0];
    EXPECT_EQ(link.GetLinkID(), "more");
    EXPECT_EQ(link.GetLinkText(), "here now");
    ASSERT_EQ(link.boxes.size(), 2u);
    // The box runs from x = -30: "go " is 18 wide, "here" 24.
    EXPECT_FLOAT_EQ(link.boxes[0].xMin(), -30 + 18);
    EXPECT_FLOAT_EQ(link.boxes[0].xMax(), -30 + 42);
    EXPECT_FLOAT_EQ(link.boxes[1].xMin(), -30);
    EXPECT_FLOAT_EQ(link.boxes[1].yMax(), 38);
    // The text's object is at the origin with no canvas, so screen = local.
    EXPECT_EQ(text->FindIntersectingLink({0, 45}, nullptr), 0);
    EXPECT_EQ(text->FindIntersectingLink({-25, 45}, nullptr), -1) << "\"go\" is no link";
    EXPECT_EQ(text->FindIntersectingLink({-25, 30}, nullptr), 0) << "\"now\" on the second line";
}

// Pops the second character from its centre a quarter more each frame and
// paints its top edge red, the way letter animations work on the mesh.
class PopSecondCharacter : public engine::Behaviour {
public:
    Text* text = nullptr;
    int frames = 0;

    void LateUpdate() override {
        ++frames;
        engine::TextInfo& info = text->textInfo();
        const auto& c = info.characterInfo[1];
        auto& mesh = info.meshInfo[0];
        const Vector3 center = (c.bottomLeft + c.topRight) * 0.5f;
        const Vector3 cell[4] = {{c.origin, c.descender, 0}, {c.origin, c.ascender, 0},
                                 {c.origin + c.xAdvance, c.ascender, 0}, {c.origin + c.xAdvance, c.descender, 0}};
        const float scale = 1.0f + 0.25f * static_cast<float>(frames);
        for (int k = 0; k < 4; ++k) {
            const Vector3 from = cell[k];
            mesh.vertices[static_cast<std::size_t>(c.vertexIndex + k)] = center + (from - center) * scale;
        }
        mesh.colors32[static_cast<std::size_t>(c.vertexIndex + 1)] = {255, 0, 0, 255};
        mesh.colors32[static_cast<std::size_t>(c.vertexIndex + 2)] = {255, 0, 0, 255};
        text->UpdateVertexData();
    }
};

TEST_F(TextGeometryTest, PerCharacterQuadsFollowAScriptedChangeUntilTheTextChanges) {
    Text* text = MakeText("a b");
    text->color = {0, 0, 1, 1};
    int rebuilds = 0;
    text->textChanged.Add([&](Text* changed) {
        EXPECT_EQ(changed, text);
        ++rebuilds;
    });
    const engine::TextMeshInfo before = text->drawnMesh();
    ASSERT_EQ(before.vertexCount(), 8) << "two visible characters, four vertices each";
    EXPECT_EQ(before.colors32[4], (Color32{0, 0, 255, 255}));
    EXPECT_EQ(text->textInfo().characterInfo[1].vertexIndex, -1) << "the space draws nothing";
    EXPECT_EQ(text->textInfo().characterInfo[2].vertexIndex, 4);
    EXPECT_EQ(rebuilds, 1);

    auto* pop = text->sceneObject()->AddComponent<PopSecondCharacter>();
    pop->text = text;
    // The popped character is "b", the third of "a b", at its mesh index 4.
    text->text = "ab";
    StepFrames(2);
    EXPECT_EQ(rebuilds, 2) << "the new text was laid out once, then only its mesh moved";
    EXPECT_FALSE(text->havePropertiesChanged());
    const auto c = text->textInfo().characterInfo[1];  // a copy: rebuilds below replace the layout
    const engine::TextMeshInfo& drawn = text->drawnMesh();
    const float width = drawn.vertices[6].x - drawn.vertices[5].x;
    EXPECT_FLOAT_EQ(width, c.xAdvance * 1.5f) << "two frames: half as wide again";
    EXPECT_EQ(drawn.colors32[5], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(drawn.colors32[4], (Color32{0, 0, 255, 255})) << "the other corners keep the text colour";
    EXPECT_EQ(drawn.vertices[0], text->textInfo().meshInfo[0].vertices[0]) << "the first character is untouched";

    // A property change lays the text out again and drops the moved quads
    // until the component moves them anew.
    text->color = {0, 1, 0, 1};
    EXPECT_TRUE(text->havePropertiesChanged());
    EXPECT_EQ(text->drawnMesh().colors32[5], (Color32{0, 255, 0, 255}));
    EXPECT_EQ(rebuilds, 3);
    StepFrame();
    EXPECT_FLOAT_EQ(text->drawnMesh().vertices[6].x - text->drawnMesh().vertices[5].x, c.xAdvance * 1.75f);

    // A forced rebuild drops them too, and tells the listeners.
    text->ForceMeshUpdate();
    EXPECT_EQ(rebuilds, 4);
    EXPECT_FLOAT_EQ(text->drawnMesh().vertices[6].x - text->drawnMesh().vertices[5].x, c.xAdvance);
}

}  // namespace
