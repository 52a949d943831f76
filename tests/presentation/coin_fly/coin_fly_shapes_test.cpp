/*
 * Checks the geometry that the coin-fly effect builds in code: the alpha of generated sprites, and
 * the vertices and indices of the trail mesh. The sprite test samples single pixels at the centre,
 * corner and band, where each shape has a clear expected value. The trail tests set points and a
 * width scale, then have the mesh rebuilt from scratch, so a result never carries vertices over
 * from an earlier trail.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/rect_transform.h"
#include "presentation/coin_fly/coin_fly_sprite_factory.h"
#include "presentation/coin_fly/coin_fly_trail_graphic.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class CoinFlyShapesTest : public test::EngineTest {};

int AlphaAt(const engine::Sprite& sprite, int x, int y) { return sprite.texture->GetPixel32(x, y).a; }

TEST_F(CoinFlyShapesTest, TheGeneratedSpritesAreWhiteShapesInTheAlpha) {
    const auto circle = CoinFlySpriteFactory::CreateCircleSprite("CoinFly_Circle", 64, 1.0f);
    ASSERT_EQ(circle->texture->width, 64);
    EXPECT_EQ(circle->texture->filterMode, engine::FilterMode::Bilinear);
    EXPECT_EQ(circle->texture->wrapMode, engine::TextureWrapMode::Clamp);
    EXPECT_FLOAT_EQ(circle->pixelsPerUnit, 64.0f);
    for (const engine::Color32& pixel : circle->texture->GetPixels32()) {
        ASSERT_EQ(pixel.a, 255) << "a hard circle is opaque to its corners";
        ASSERT_EQ(pixel.r, 255);
    }
    // At 0.5 the alpha falls from full at the centre to zero in the corner, while 1.0 above keeps
    // it at 255 throughout.
    const auto soft = CoinFlySpriteFactory::CreateCircleSprite("Soft", 64, 0.5f);
    EXPECT_EQ(AlphaAt(*soft, 32, 32), 255);
    EXPECT_EQ(AlphaAt(*soft, 0, 0), 0);

    const auto ring = CoinFlySpriteFactory::CreateRingSprite("CoinFly_Ring", 64, 0.2f);
    EXPECT_EQ(AlphaAt(*ring, 31, 31), 0) << "hollow";
    EXPECT_EQ(AlphaAt(*ring, 0, 0), 0) << "outside";
    // Pixel (31, 5) lies 26.5 pixels from the centre at 31.5, about 0.83 of the half width.
    EXPECT_GT(AlphaAt(*ring, 31, 5), 200) << "on the band";

    const auto diamond = CoinFlySpriteFactory::CreateDiamondSprite("CoinFly_Diamond", 48);
    EXPECT_GT(AlphaAt(*diamond, 23, 23), 240);
    EXPECT_EQ(AlphaAt(*diamond, 0, 0), 0);
    EXPECT_EQ(AlphaAt(*diamond, 47, 47), 0);
}

class TrailGraphicTest : public test::EngineTest {
protected:
    void SetUp() override {
        trail = engine::CreateUIObject("Trail")->AddComponent<CoinFlyTrailGraphic>();
        // The curve is a flat 4, so a scale of 1 gives a trail 4 wide, 2 to each side of the
        // points.
        trail->Configure(std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Constant(0.0f, 1.0f, 4.0f)),
                         std::make_shared<engine::Gradient>());
    }
    engine::UIMesh Mesh() const {
        engine::UIMesh mesh;
        trail->BuildTriangles(mesh);
        return mesh;
    }
    CoinFlyTrailGraphic* trail = nullptr;
};

TEST_F(TrailGraphicTest, ThreePointsMakeTwoQuadsAcrossTheirTangents) {
    EXPECT_FALSE(trail->raycastTarget);
    trail->SetTrail({{0, 0}, {10, 0}, {20, 0}}, 1.0f);
    const engine::UIMesh mesh = Mesh();
    ASSERT_EQ(mesh.vertices.size(), 6u);
    // Each row is x, y, u, v. Every point yields two vertices; u is the share of the length
    // covered, so 10 of 20 gives 0.5, and v tells the two sides apart.
    const std::vector<std::vector<float>> expected{{0, -2, 0, 0}, {0, 2, 0, 1},  {10, -2, 0.5f, 0},
                                                   {10, 2, 0.5f, 1}, {20, -2, 1, 0}, {20, 2, 1, 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(mesh.vertices[i].position.x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(mesh.vertices[i].position.y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(mesh.vertices[i].uv0.x, expected[i][2]) << i;
        EXPECT_FLOAT_EQ(mesh.vertices[i].uv0.y, expected[i][3]) << i;
    }
    // Quads share the vertex pair between them: the second repeats the first one's pattern with 2
    // added to each index.
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}));
}

TEST_F(TrailGraphicTest, ATrailIsNeverThinnerThanHalfAUnitAndNeedsLength) {
    // The curve's 4 times 0.01 would be 0.04, which is raised to 0.5, or 0.25 to each side.
    trail->SetTrail({{0, 0}, {0, 10}}, 0.01f);
    const engine::UIMesh thin = Mesh();
    ASSERT_EQ(thin.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(thin.vertices[0].position.x, 0.25f) << "width 0.5 across an upward tangent";
    EXPECT_FLOAT_EQ(thin.vertices[1].position.x, -0.25f);

    trail->SetTrail({{3, 3}}, 1.0f);
    EXPECT_TRUE(Mesh().indices.empty());
    // Three points are not enough by themselves: the whole path here is 0.0005 long, too short to
    // give triangles.
    trail->SetTrail({{3, 3}, {3, 3}, {3, 3.0005f}}, 1.0f);
    EXPECT_TRUE(Mesh().indices.empty());
    trail->ClearTrail();
    EXPECT_TRUE(Mesh().vertices.empty());
}

}  // namespace
}  // namespace lexiburst
