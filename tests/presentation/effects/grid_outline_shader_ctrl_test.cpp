/*
 * Checks that GridOutlineShaderCtrl::Shade turns a material's gradient texture and scroll settings
 * into a colour gradient along a line. Each test sets material values, shades a square loop at a
 * fixed time of 0.5 seconds and samples the result at the corners. The time is passed in, so no
 * frames have to be stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/media/line_renderer.h"
#include "engine/media/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"
#include "presentation/effects/grid_outline_shader_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Four distinct colours show which pixel landed on which corner. The last is half transparent, so
// alpha can be followed apart from colour.
const std::vector<engine::Color> kColors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 0.5f}};

// Four pixels in a row, or in a column.
std::shared_ptr<engine::Texture2D> Strip(bool column) {
    auto texture = std::make_shared<engine::Texture2D>(column ? 1 : 4, column ? 4 : 1);
    for (int i = 0; i < 4; ++i) texture->SetPixel(column ? 0 : i, column ? i : 0, kColors[static_cast<std::size_t>(i)]);
    return texture;
}

class GridOutlineShaderTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One cell's loop: four sides, so the gradient runs once round it.
        line = engine::SceneObject::Create("Line")->AddComponent<engine::LineRenderer>();
        // The closing side counts towards the length, which puts the four corners at 0, 0.25, 0.5
        // and 0.75 of the way round.
        line->loop = true;
        line->SetPositions(std::vector<engine::Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        material.SetTexture("_GradientTex", Strip(false));
        material.SetFloat("_GradientIntensity", 1.0f);
        material.SetFloat("_TileAmount", 1.0f);
    }

    // The line's colour at each point, and back at the start.
    std::vector<engine::Color> Colors() const {
        // Reads the optional gradient without a check, so Shade must have set it first.
        std::vector<engine::Color> colors;
        for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) colors.push_back(line->colorGradient->Evaluate(t));
        return colors;
    }

    engine::LineRenderer* line = nullptr;
    engine::Material material;
};

// Within a step of a byte: the textures hold their pixels as bytes.
void ExpectColors(const std::vector<engine::Color>& actual, const std::vector<engine::Color>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        // One byte step is 1/255, about 0.0039. An alpha of 0.5 falls between two bytes and comes
        // back off by about 0.002.
        EXPECT_NEAR(actual[i].r, expected[i].r, 0.004f);
        EXPECT_NEAR(actual[i].g, expected[i].g, 0.004f);
        EXPECT_NEAR(actual[i].b, expected[i].b, 0.004f);
        EXPECT_NEAR(actual[i].a, expected[i].a, 0.004f);
    }
}

TEST_F(GridOutlineShaderTest, TheGradientScrollsAlongTheLoopAndMeetsItselfAtTheStart) {
    struct Case {
        const char* name;
        float speed;
        bool flipDirection;
        bool downTheTexture;
    };
    // Half a second at a quarter loop a second backwards puts the texture's
    // pixel centres on the points.
    for (const Case& c : {Case{"backwards", -0.25f, false, false}, Case{"flipped forwards", 0.25f, true, false},
                          Case{"down the texture", -0.25f, false, true}}) {
        SCOPED_TRACE(c.name);
        // The scroll is -0.25 * 0.5 = -0.125 of a loop. Pixel centres of a four-pixel strip lie at
        // 0.125, 0.375, 0.625 and 0.875, so that shift puts the corners right on them, where no
        // neighbouring colour is blended in. The flip flag reverses the sign, so 0.25 with it
        // matches -0.25 without.
        material.SetFloat("_ScrollSpeed", c.speed);
        material.SetFloat("_FlipScrollDirection", c.flipDirection ? 1.0f : -1.0f);
        material.SetFloat("_FlipScreenAxis", c.downTheTexture ? 1.0f : -1.0f);
        material.SetTexture("_GradientTex", Strip(c.downTheTexture));
        GridOutlineShaderCtrl::Shade(*line, material, 0.5);
        // Stops here if no gradient was set, since Colors() dereferences it.
        ASSERT_TRUE(line->colorGradient);
        ExpectColors(Colors(), {kColors[0], kColors[1], kColors[2], kColors[3], kColors[0]});
    }
}

TEST_F(GridOutlineShaderTest, NoIntensityLeavesOnlyTheGradientsAlpha) {
    material.SetFloat("_ScrollSpeed", -0.25f);
    material.SetFloat("_GradientIntensity", 0.0f);
    GridOutlineShaderCtrl::Shade(*line, material, 0.5);
    const engine::Color white = engine::Color::white();
    // Zero intensity turns red, green and blue to white whatever the pixel, while the fourth
    // pixel's alpha of 0.5 still comes through.
    ExpectColors(Colors(), {white, white, white, {1, 1, 1, 0.5f}, white});
}

TEST_F(GridOutlineShaderTest, WithoutAGradientTextureTheLineKeepsItsColors) {
    engine::Material plain;
    GridOutlineShaderCtrl::Shade(*line, plain, 0.5);
    // The optional stays empty rather than holding a default gradient, so the line's own colours
    // are not overridden.
    EXPECT_FALSE(line->colorGradient.has_value());
}

}  // namespace
}  // namespace lexiburst
