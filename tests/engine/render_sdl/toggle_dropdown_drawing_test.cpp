/*
 * Draws a toggle and a dropdown off-screen and checks which colours show as their state changes.
 * SetUp builds the scene in draw order, and the test alternates between changing a control and
 * calling Draw, which renders one frame, saves it and loads it into frame for At to sample.
 * Distinct flat colours identify the parts: grey boxes, a green checkmark, a blue list and a red
 * square beneath it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;

constexpr int kSide = 200;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1};

bool IsRed(Color32 c) { return c.r > 200 && c.g < 50 && c.b < 50; }
bool IsGreen(Color32 c) { return c.g > 200 && c.r < 50 && c.b < 50; }
bool IsBlue(Color32 c) { return c.b > 200 && c.r < 50 && c.g < 50; }
// A channel of 0.5 comes out near 127, inside 100 to 160; equal channels rule out any tint.
bool IsGrey(Color32 c) { return c.r > 100 && c.r < 160 && c.g == c.r && c.b == c.r; }

// A toggle and a dropdown drawn off-screen, 200 × 200, on one canvas; a red
// square lies where the dropdown's list opens.
class ToggleDropdownDrawingTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Draw reads the saved PNG back through TextureResources, which needs a decoder installed.
        engine::InstallSdlImageDecoder();
        std::string error;
        renderer = engine::SdlRenderer::OpenOffscreen({kSide, kSide, "test"}, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Attach();
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();

        // The box spans y 40 to 80 and its mark, a child centred on it, y 48 to 72. That leaves a
        // grey rim 8 wide, which the test samples at y 78.
        engine::SceneObject* box = Place("Toggle", canvas, {-50, 60}, {40, 40});
        box->AddComponent<engine::Image>()->color = kGrey;
        auto* mark = Place("Checkmark", box, {0, 0}, {24, 24})->AddComponent<engine::Image>();
        mark->color = kGreen;
        toggle = box->AddComponent<engine::Toggle>();
        toggle->graphic = mark;

        // The field spans y 45 to 75, so the list of 90 hangs from y 45 down to y -45.
        engine::SceneObject* field = Place("Dropdown", canvas, {40, 60}, {100, 30});
        field->AddComponent<engine::Image>()->color = kGrey;
        auto* caption = Place("Label", field, {0, 0}, {100, 30})->AddComponent<engine::Text>();
        caption->fontSize = 14;
        dropdown = field->AddComponent<engine::Dropdown>();
        dropdown->captionText = caption;
        // One colour for all three, so a sample reads blue whether it hits the list, an item or
        // the selected item.
        dropdown->listColor = dropdown->itemColor = dropdown->selectedItemColor = kBlue;
        dropdown->SetOptions({"one", "two", "three"});  // a list of 90 below the dropdown

        // Added last, so it would normally be drawn over the dropdown; the list has to rise above
        // this order to be seen. It spans y -50 to 10, ending 5 below the list.
        Place("Under", canvas, {40, -20}, {60, 60})->AddComponent<engine::Image>()->color = kRed;
    }
    void TearDown() override {
        renderer.reset();
        EngineTest::TearDown();
    }

    static engine::SceneObject* Place(const std::string& name, engine::SceneObject* parent, Vector2 at, Vector2 size) {
        auto* object = engine::CreateUIObject(name, parent);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return object;
    }

    // Can be called repeatedly: each call overwrites the same file and replaces frame.
    void Draw() {
        renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "frame.png";
        ASSERT_TRUE(renderer->SaveCapture(file, error)) << error;
        frame = engine::TextureResources::LoadFile(file);
        ASSERT_EQ(frame->width, kSide);
    }
    // From the screen's centre, y up.
    Color32 At(int x, int y) const { return frame->GetPixel32(kSide / 2 + x, kSide / 2 + y); }

    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::SceneObject* canvas = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Dropdown* dropdown = nullptr;
    std::shared_ptr<engine::Texture2D> frame;
};

TEST_F(ToggleDropdownDrawingTest, TheCheckmarkShowsOnlyWhileOnAndTheOpenListDrawsOverWhatLiesUnder) {
    Draw();
    EXPECT_TRUE(IsGrey(At(-50, 60)));  // off: the box without its mark
    EXPECT_TRUE(IsRed(At(40, -20)));

    // State changes show only after the next Draw; both are made first so that one frame covers
    // them.
    toggle->SetIsOn(true);
    dropdown->Show();
    Draw();
    EXPECT_TRUE(IsGreen(At(-50, 60)));
    EXPECT_TRUE(IsGrey(At(-50, 78)));  // the box's edge around the mark
    EXPECT_TRUE(IsBlue(At(40, -20)));   // the list, over the square drawn after the dropdown
    EXPECT_TRUE(IsBlue(At(40, 40)));    // its first item, just below the dropdown
    // Below the list's end the square shows, through the see-through blocker.
    EXPECT_TRUE(IsRed(At(40, -48)));

    dropdown->Hide();
    Draw();
    EXPECT_TRUE(IsRed(At(40, -20)));
}

}  // namespace
