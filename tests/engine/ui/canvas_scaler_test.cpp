#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace {

using engine::ReferenceResolution;
using engine::Screen;
using engine::Vector2;
using lexiburst::test::EngineTest;

struct ScreenCase {
    int width;
    int height;
    float scale;  // pixels per reference unit, matching width and height half and half
};

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

class CanvasScalerTest : public EngineTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScalerTest, AReferenceCanvasKeepsItsProportionsOnTheScreen) {
    const ScreenCase screen = GetParam();
    Screen::width = screen.width;
    Screen::height = screen.height;
    auto* object = engine::CreateUIObject("Hud");
    auto* canvas = object->AddComponent<engine::Canvas>();
    ReferenceResolution::Apply(*object->AddComponent<engine::CanvasScaler>());
    engine::Canvas::ForceUpdateCanvases();

    EXPECT_NEAR(canvas->scaleFactor, screen.scale, 1e-4f);
    const Vector2 size = canvas->rectTransform()->size();
    EXPECT_NEAR(size.x * canvas->scaleFactor, static_cast<float>(screen.width), 0.01f);
    EXPECT_NEAR(size.y * canvas->scaleFactor, static_cast<float>(screen.height), 0.01f);
}

TEST_P(CanvasScalerTest, AReferencePointFromTheTopLeftBecomesAScreenPixelFromTheBottomLeft) {
    const ScreenCase screen = GetParam();
    Screen::width = screen.width;
    Screen::height = screen.height;
    const Vector2 point = ReferenceResolution::ToScreen({540.0f, 480.0f});
    EXPECT_NEAR(point.x, 540.0f * screen.scale, 1e-3f);
    EXPECT_NEAR(point.y, static_cast<float>(screen.height) - 480.0f * screen.scale, 1e-3f);
}

// Phone-shaped windows scale by their width; a wide one by the geometric mean
// of both ratios, so it neither overflows the height nor shrinks to nothing.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScreenCase{1080, 1920, 1.0f}, ScreenCase{540, 960, 0.5f},
                                           ScreenCase{432, 768, 0.4f},
                                           ScreenCase{1920, 1080, std::sqrt((1920.0f / 1080.0f) * (1080.0f / 1920.0f))},
                                           ScreenCase{1080, 960, std::sqrt(0.5f)}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

using PlainCanvasTest = EngineTest;

TEST_F(PlainCanvasTest, ACanvasWithoutAScalerKeepsItsOwnScaleFactor) {
    auto* object = engine::CreateUIObject("Plain");
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->scaleFactor = 2.0f;
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->scaleFactor, 2.0f);
    EXPECT_EQ(canvas->rectTransform()->size(), Vector2(540.0f, 960.0f));
}

}  // namespace
