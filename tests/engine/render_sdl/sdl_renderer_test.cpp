/*
 * Draws small UI scenes off-screen through the SDL renderer and checks the colours that come out.
 * The drawing tests put images or text on one canvas, then call Draw, which steps a frame, saves
 * it as a PNG and loads it back into the shared picture. After that they read single pixels with
 * At or count them in a box with CountIn. Objects are placed from the screen's centre with y up,
 * while pixels count from the top-left corner with y down, so the point (x, y) lands at pixel (100
 * + x, 100 - y).
 */
#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Vector2;
using lexiburst::test::EngineTest;

constexpr int kSize = 200;

struct Pixel {
    int r, g, b;
};

// Draws one frame off-screen, 200 × 200, and reads the picture back.
class OffscreenRenderTest : public EngineTest {
protected:
    void SetUp() override {
        engine::SdlRendererOptions options;
        options.width = kSize;
        options.height = kSize;
        std::string error;
        renderer = engine::SdlRenderer::OpenOffscreen(options, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Attach();
        canvas = engine::CreateUIObject("canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // GoogleTest calls this even when SetUp stopped at a failed assertion, hence the null checks.
    // The base teardown runs while the renderer is still attached; only afterwards is it detached
    // and released.
    void TearDown() override {
        if (picture) SDL_FreeSurface(picture);
        EngineTest::TearDown();
        if (renderer) renderer->Detach();
        renderer.reset();
    }

    // A child of the canvas centred at a point given from the screen's
    // centre, y up.
    engine::SceneObject* Place(const std::string& name, Vector2 at, Vector2 size) {
        auto* object = engine::CreateUIObject(name, canvas);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return object;
    }

    engine::Image* Square(const std::string& name, Vector2 at, float side, engine::Color color) {
        auto* image = Place(name, at, {side, side})->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }

    // The capture has to be requested before the frame is stepped, and saved after it. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void Draw() {
        renderer->CaptureNextFrame();
        StepFrame();
        const auto file = dataDir() / "frame.png";
        std::string error;
        ASSERT_TRUE(renderer->SaveCapture(file, error)) << error;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // RGBA32 puts the bytes in the order R, G, B, A on every platform, which is what lets At
        // read p[0], p[1] and p[2] directly whatever format the PNG was loaded in.
        picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr);
    }

    // Pixels counted from the top-left corner, as SDL counts them.
    Pixel At(int x, int y) const {
        // The pitch is a row's length in bytes and may include padding, so rows are stepped by it
        // and not by width times 4. The coordinates are not checked here: both must lie in 0..199.
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

    // How many pixels of a box (local text space of a text whose object sits
    // at the screen's centre) pass a test.
    int CountIn(float left, float bottom, float right, float top, const std::function<bool(Pixel)>& test) const {
        int count = 0;
        // Flips the box from y up to rows counted downwards: a box from bottom -20 to top 20
        // covers rows 80 to 119. Parts outside the picture are skipped, so a box wholly off-screen
        // counts 0.
        for (int y = static_cast<int>(kSize / 2 - top); y < static_cast<int>(kSize / 2 - bottom); ++y)
            for (int x = static_cast<int>(kSize / 2 + left); x < static_cast<int>(kSize / 2 + right); ++x)
                if (x >= 0 && y >= 0 && x < kSize && y < kSize && test(At(x, y))) ++count;
        return count;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::SceneObject* canvas = nullptr;
    SDL_Surface* picture = nullptr;
};

// The thresholds leave a gap between colours: an edge pixel half blended with black, at about 127,
// passes neither its colour's test nor Black, so counts take in only solidly covered pixels.
bool Red(Pixel p) { return p.r > 180 && p.g < 80 && p.b < 80; }
bool Green(Pixel p) { return p.g > 180 && p.r < 80 && p.b < 80; }
bool Blue(Pixel p) { return p.b > 180 && p.r < 80 && p.g < 80; }
bool Black(Pixel p) { return p.r < 20 && p.g < 20 && p.b < 20; }

TEST_F(OffscreenRenderTest, TheFontsSayWhichCharactersTheyDrawWhileAttached) {
    EXPECT_TRUE(engine::TextMetrics::HasCharacter(U'A', ""));
    EXPECT_TRUE(engine::TextMetrics::HasCharacter(U'\u20AC', "bold"));
    // A private-use code point: no font of ours has a glyph for it.
    EXPECT_FALSE(engine::TextMetrics::HasCharacter(U'\uE000', ""));
    // Once detached, even the character that was just refused is reported as present. TearDown
    // detaches again after this, so Detach has to bear a second call.
    renderer->Detach();
    EXPECT_TRUE(engine::TextMetrics::HasCharacter(U'\uE000', ""));
}

TEST_F(OffscreenRenderTest, ARotatedQuadIsDrawnAsItsProjectionAndNotFromBehind) {
    // Top left: turned 80 degrees about y, a 60-wide square is a strip about 10 wide.
    Square("strip", {-50, 50}, 60, {1, 0, 0, 1})->transform().SetLocalEulerAngles({0, 80, 0});
    // Top right: turned right round, its back faces the viewer: nothing shows.
    Square("back", {50, 50}, 60, {0, 1, 0, 1})->transform().SetLocalEulerAngles({0, 180, 0});
    // Bottom left: turned 45 degrees about z, a diamond.
    Square("diamond", {-50, -50}, 40, {0, 0, 1, 1})->transform().SetLocalEulerAngles({0, 0, 45});
    // Bottom right: the same half turn under a parent turned back: it faces the viewer again.
    auto* turned = Square("turned", {50, -50}, 40, {0, 1, 0, 1});
    turned->transform().SetLocalEulerAngles({0, 180, 0});
    auto* child = Square("front", {0, 0}, 20, {1, 0, 0, 1});
    // Passing false keeps the child's local placement, so its (0, 0) now means the parent's
    // centre, pixel (150, 150), and no longer the canvas's. The two half turns then add up to a
    // full one.
    child->sceneObject()->SetParent(turned->sceneObject(), false);
    child->transform().SetLocalEulerAngles({0, 180, 0});
    Draw();

    // The strip is centred on pixel (50, 50) and is 60 × cos 80°, about 10.4, wide: columns 45 to
    // 55. It still spans rows 20 to 80, so row 25 is red while columns 38 and 62 are black.
    EXPECT_TRUE(Red(At(50, 50))) << "the strip's middle";
    EXPECT_TRUE(Red(At(50, 25))) << "the strip keeps its height";
    EXPECT_TRUE(Black(At(50 - 12, 50))) << "but not its width";
    EXPECT_TRUE(Black(At(50 + 12, 50)));
    EXPECT_TRUE(Black(At(150, 50))) << "a quad seen from behind is not drawn";
    EXPECT_TRUE(Blue(At(50, 150))) << "the diamond's centre";
    // Half the diagonal of a 40-wide square is about 28.3, so a point 25 above the centre is
    // inside the diamond though the unturned square ends at 20. The point 17 across and 17 up is
    // the reverse: inside the square, but 17 + 17 = 34 exceeds 28.3.
    EXPECT_TRUE(Blue(At(50, 150 - 25))) << "its top point reaches past the square's edge";
    EXPECT_TRUE(Black(At(50 - 17, 150 - 17))) << "the square's corner is outside the diamond";
    // Pixel 165 lies within the 40-wide parent, columns 130 to 170, but outside its 20-wide child,
    // columns 140 to 160, so it tests the parent alone.
    EXPECT_TRUE(Black(At(150 + 15, 150))) << "the turned parent is not drawn";
    EXPECT_TRUE(Red(At(150, 150))) << "its child, turned back, is";
}

TEST_F(OffscreenRenderTest, ARichTextLineDrawsEachRunInItsColorAndStyle) {
    auto* object = Place("line", {0, 0}, {200, 60});
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->color = {1, 1, 1, 1};
    text->text = "<color=#FF0000>HH</color><b><color=#00FF00>HH</color></b><u><color=#0000ff>__</color></u>";
    Draw();

    const engine::TextInfo& info = text->textInfo();
    // Tags are not counted as characters: 0 and 1 are the red pair, 2 and 3 the bold green pair, 4
    // and 5 the blue underscores. It is an ASSERT because the indexes below rely on it.
    ASSERT_EQ(info.characterCount(), 6);
    auto count = [&](int i, const std::function<bool(Pixel)>& test) {
        const auto& c = info.characterInfo[static_cast<std::size_t>(i)];
        return CountIn(c.origin, c.descender, c.origin + c.xAdvance, c.ascender, test);
    };
    EXPECT_GT(count(0, Red), 60) << "the first H is red";
    EXPECT_EQ(count(0, Green), 0);
    EXPECT_GT(count(2, Green), 60) << "the bold H is green";
    EXPECT_EQ(count(2, Red), 0);
    // The bold face is wider and heavier than the regular one.
    EXPECT_GT(info.characterInfo[2].xAdvance, info.characterInfo[0].xAdvance);
    EXPECT_GT(count(2, Green), count(0, Red));
    EXPECT_GT(count(4, Blue), 20) << "the underlined run";
    EXPECT_TRUE(Black(At(kSize - 2, kSize / 2))) << "nothing past the text";
}

TEST_F(OffscreenRenderTest, ACharacterMovedInTheMeshIsDrawnWhereItWasMoved) {
    auto* object = Place("word", {0, 0}, {200, 60});
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->color = {1, 0, 0, 1};
    text->text = "HH";
    engine::TextInfo& info = text->textInfo();
    // Taken as a copy, so the tests below still have the place the layout gave the second H after
    // its mesh is edited.
    const auto original = info.characterInfo[1];
    // A character owns four consecutive vertices starting at its vertexIndex. Both loops edit the
    // same four: the first raises them by 50, the second turns them green to tell this H from the
    // red one.
    for (int k = 0; k < 4; ++k) info.meshInfo[0].vertices[static_cast<std::size_t>(original.vertexIndex + k)].y += 50;
    for (int k = 0; k < 4; ++k) info.meshInfo[0].colors32[static_cast<std::size_t>(original.vertexIndex + k)] = {0, 255, 0, 255};
    // Hands the edited arrays over for drawing; it must follow the edits and come before Draw.
    text->UpdateVertexData();
    Draw();

    const float left = original.origin, right = original.origin + original.xAdvance;
    // Stopping 10 below the ascender widens the gap between this box and the raised glyph, so that
    // none of its pixels are counted in the old place.
    EXPECT_EQ(CountIn(left, original.descender, right, original.ascender - 10, Green), 0) << "gone from its place";
    EXPECT_GT(CountIn(left, original.descender + 50, right, original.ascender + 50, Green), 60) << "drawn 50 higher";
    EXPECT_GT(CountIn(info.characterInfo[0].origin, original.descender, left, original.ascender, Red), 60)
        << "the first H stays";
}

}  // namespace
