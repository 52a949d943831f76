/*
 * Checks how the app's layout adapts to the shape of the screen, first as plain arithmetic and
 * then on live scene objects. The parameterised test turns pixel sizes into reference units, picks
 * a shape and measures the margins around the board's area. The other tests cover the check for
 * overlapping boxes, the measuring of what an object draws, and the controllers that move and
 * shrink rectangles when the screen turns. The scene tests share a fixture that resets the static
 * screen size and safe area.
 */
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/fit_to_safe_area_ctrl.h"
#include "app/layout_check.h"
#include "app/screen_shape.h"
#include "app/screen_shape_layout_ctrl.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::app::ScreenShape;
using lexiburst::app::ScreenShapeReserves;
using lexiburst::test::EngineTest;

struct ShapeCase {
    int width;
    int height;
    ScreenShape shape;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

// Turns a size in pixels into reference units by dividing by the scale for that screen: at a scale
// of 0.4, 432 x 768 pixels become 1080 x 1920 units. The reserves are compared in these units, so
// the raw pixel size would not do.
engine::Vector2 ReferenceSize(int width, int height) {
    const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
    const float scale = engine::ReferenceResolution::ScaleFor(screen);
    return {screen.x / scale, screen.y / scale};
}

class ScreenShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// From 9:21 to 21:9 the board's area stays clear of what the HUD keeps
// above, below and beside it, and a near-square screen stays portrait.
TEST_P(ScreenShapeTest, TheBoardsAreaLeavesTheHudItsRoom) {
    const ShapeCase c = GetParam();
    const engine::Vector2 safe = ReferenceSize(c.width, c.height);
    const ScreenShape shape = lexiburst::app::ShapeFor(safe);
    EXPECT_EQ(shape, c.shape);
    const auto area = lexiburst::app::BoardAreaFor(shape, safe);
    // Anchors are fractions of the safe area measured from the bottom left, so the gap above is
    // what remains over anchorMax.y. With a height of 2000, an anchorMax.y of 0.9 leaves 200
    // units.
    const float top = (1.0f - area.anchorMax.y) * safe.y;
    const float bottom = area.anchorMin.y * safe.y;
    const float side = area.anchorMin.x * safe.x;
    const bool landscape = shape == ScreenShape::Landscape;
    // The 0.01 absorbs float rounding, so an area that ends exactly at its reserve still passes.
    EXPECT_GE(top + 0.01f, landscape ? ScreenShapeReserves::LandscapeTop : ScreenShapeReserves::PortraitTop);
    EXPECT_GE(bottom + 0.01f, landscape ? ScreenShapeReserves::LandscapeBottom : ScreenShapeReserves::PortraitBottom);
    // A width is kept free at the sides in landscape only; in portrait the side margin is just
    // checked for symmetry below.
    if (landscape) {
        EXPECT_GE(side + 0.01f, ScreenShapeReserves::LandscapeColumn);
    }
    EXPECT_NEAR(area.anchorMin.x, 1.0f - area.anchorMax.x, 1e-5f) << "centred across";
    // Room for a board even on a near-square screen, where the HUD above and
    // below takes most of the height: cells of at least 60 reference units.
    const float cell = std::min((area.anchorMax.x - area.anchorMin.x) * safe.x / 5.0f,
                                (area.anchorMax.y - area.anchorMin.y) * safe.y / 6.0f);
    // The area is split into 5 across and 6 down and the smaller result is the cell, since it has
    // to fit both ways. An area of 600 x 540 units gives 120 and 90, so the cell is 90.
    EXPECT_GT(cell, 60.0f);
}

// The square screen counts as portrait and 4:3 as landscape, so the switch lies between those two
// ratios. Some ratios appear at two sizes, such as 1280x720 and 960x540, to show that the shape
// does not hang on the pixel count.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         ::testing::Values(ShapeCase{900, 2100, ScreenShape::Portrait},
                                           ShapeCase{1080, 1920, ScreenShape::Portrait},
                                           ShapeCase{432, 768, ScreenShape::Portrait},
                                           ShapeCase{1000, 1000, ScreenShape::Portrait},
                                           ShapeCase{1024, 768, ScreenShape::Landscape},
                                           ShapeCase{1280, 720, ScreenShape::Landscape},
                                           ShapeCase{960, 540, ScreenShape::Landscape},
                                           ShapeCase{2100, 900, ScreenShape::Landscape}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             // Test names may not contain most punctuation, so the size is joined
                             // with a plain "x".
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(LayoutCheckTest, NamesWhatLeavesTheSafeAreaOrOverlaps) {
    const engine::Rect safe{0.0f, 0.0f, 100.0f, 100.0f};
    // `problem` is the exact message expected, and empty when the boxes are laid out well.
    struct Case {
        std::vector<lexiburst::app::LaidOutBox> boxes;
        std::string problem;
    };
    // Boxes are given as x, y, width and height, but messages print two corners: {40, 40, 20, 20}
    // reads as 40, 40 to 60, 60. The third case leaves the area because 60 + 50 is 110, above 100.
    // The last one sticks out by half a unit on the left and at the top, which is tolerated.
    const Case cases[] = {
        {{{"A", {0, 0, 50, 50}}, {"B", {50, 0, 50, 50}}}, ""},  // touching is not overlapping
        {{{"A", {0, 0, 50, 50}}, {"B", {40, 40, 20, 20}}}, "\"A\" (0, 0 to 50, 50) overlaps \"B\" (40, 40 to 60, 60)"},
        {{{"A", {0, 60, 50, 50}}}, "\"A\" (0, 60 to 50, 110) leaves the safe area (0, 0 to 100, 100)"},
        {{{"A", {-0.5f, 0, 50, 100.5f}}}, ""},  // a rounding speck
    };
    for (const Case& c : cases) EXPECT_EQ(lexiburst::app::CheckLayout(c.boxes, safe), c.problem);
}

class ScreenShapeSceneTest : public EngineTest {
protected:
    void SetUp() override {
        // Screen size and safe area are static, so they are set before anything is built; the
        // numbers in the tests below rest on a 1080 x 1920 screen with no safe area left over from
        // elsewhere.
        engine::SafeArea::Clear();
        engine::Screen::SetSize(1080, 1920);
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    }
    engine::SceneObject* canvas = nullptr;
};

// A one-line label owns a wide rectangle and inks only its words: what it
// draws is what counts; an empty or invisible one draws nothing.
TEST_F(ScreenShapeSceneTest, ADrawnBoxIsTheInkOfTextsAndTheRectanglesOfImages) {
    engine::SceneObject* holder = engine::CreateUIObject("Holder", canvas);
    auto* rect = holder->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({1000.0f, 100.0f});
    auto* label = holder->AddComponent<engine::Text>();
    label->fontSize = 50.0f;
    label->alignment = engine::TextAnchor::MiddleLeft;
    // Without wrapping the text stays on one line, so its drawn width depends on the words and not
    // on the rectangle.
    label->wordWrap = false;
    label->text = "ab";
    // No frame is stepped in this test, so the layout is brought up to date by hand before the box
    // is measured.
    engine::Canvas::ForceUpdateCanvases();
    const auto box = lexiburst::app::DrawnBoxOf(*holder);
    ASSERT_TRUE(box);
    // A 1000-wide rectangle centred on a 1080-wide canvas starts at (1080 - 1000) / 2 = 40, and
    // the left-aligned text starts there too.
    EXPECT_NEAR(box->x, 40.0f, 0.5f) << "the rectangle's left edge";
    EXPECT_LT(box->width, 200.0f) << "two letters, not the whole rectangle";

    // From here on the label adds nothing, so whatever box is found must come from the child
    // picture.
    label->text = "";
    EXPECT_FALSE(lexiburst::app::DrawnBoxOf(*holder));
    engine::SceneObject* picture = engine::CreateUIObject("Picture", holder);
    picture->GetComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 300.0f});
    picture->AddComponent<engine::Image>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    EXPECT_FALSE(lexiburst::app::DrawnBoxOf(*holder)) << "a clear image shows nothing";
    picture->GetComponent<engine::Image>()->color = engine::Color::white();
    const auto shown = lexiburst::app::DrawnBoxOf(*holder);
    ASSERT_TRUE(shown);
    // The width is the child's 300 and not the holder's 1000: the box takes in children, and a
    // rectangle with nothing drawn in it does not count.
    EXPECT_NEAR(shown->width, 300.0f, 0.5f);
}

// A rectangle moves to its landscape place in the frame the screen turns,
// and back; a panel taller than a landscape screen shrinks to fit it.
TEST_F(ScreenShapeSceneTest, TurningTheScreenMovesTheRectanglesAndFitsThePanels) {
    engine::SceneObject* missions = engine::CreateUIObject("Missions", canvas);
    auto* rect = missions->GetComponent<engine::RectTransform>();
    // The portrait place stretches across the top with 56 units free on both sides, 968 wide on a
    // 1080 canvas. It is set before Add, which is given only the landscape place, and it is what
    // the last lines expect back.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({56.0f, -365.0f});
    rect->SetOffsetMax({-56.0f, -195.0f});
    auto* shapes = canvas->AddComponent<lexiburst::app::ScreenShapeLayoutCtrl>();
    // Both anchors sit in the top left corner here, so the offsets alone give the size: 596 - 56 =
    // 540 wide and 365 - 195 = 170 high, before the 0.9 scale.
    const lexiburst::RectTransformProfile landscape{{0.0f, 1.0f}, {0.0f, 1.0f}, {56.0f, -365.0f}, {596.0f, -195.0f}};
    shapes->Add(*rect, landscape, 0.9f);
    engine::SceneObject* frame = engine::CreateUIObject("Frame", canvas);
    frame->GetComponent<engine::RectTransform>()->SetSizeDelta({860.0f, 1240.0f});
    auto* fit = frame->AddComponent<lexiburst::app::FitToSafeAreaCtrl>();
    StepFrame();
    EXPECT_EQ(shapes->applied(), ScreenShape::Portrait);
    EXPECT_FLOAT_EQ(frame->transform().localScale.x, 1.0f) << "it fits the portrait screen";

    engine::Screen::SetSize(1280, 720);
    EXPECT_EQ(shapes->applied(), ScreenShape::Landscape) << "at once, before the next frame";
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(missions->transform().localScale.x, 0.9f);
    // The layout controller has already reacted to the new size, but no frame has been stepped
    // since, so the panel is fitted by an explicit call before its scale is read.
    fit->Fit();
    const engine::Vector2 safe = lexiburst::app::SafeAreaInReferenceUnits();
    // The scaled height must fill the safe area less a margin at both ends. With a safe height of
    // 1000 and a margin of 20 that would be 960, a scale of about 0.77.
    EXPECT_NEAR(frame->transform().localScale.y * 1240.0f, safe.y - 2.0f * fit->margin, 0.5f);

    // Half the starting size in the same 9:16 ratio, so the portrait anchors and the scale of 1
    // must return, again without a frame in between.
    engine::Screen::SetSize(540, 960);
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(missions->transform().localScale.x, 1.0f);
}

}  // namespace
